// The export: the track folder the game loads, written from the open track.
#include "track/Track.h"

#include "base/AtomicFile.h"
#include "base/AtomicFileBatch.h"
#include "base/XmlText.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/Sky.h"
#include "terrain/SplatFileWrite.h"
#include "terrain/Terrain.h"
#include "base/TextureName.h"
#include "track/B3DMeshWriter.h"
#include "track/BranchGraph.h"
#include "track/ExportText.h"
#include "track/MemoryWriteFile.h"
#include "track/ModelCopy.h"
#include "track/PlainFileName.h"
#include "track/SceneExport.h"
#include "track/StartGrid.h"
#include "track/TrackCheck.h"
#include "track/TrackPicture.h"

#include <physfs.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace irr;

namespace
{
//! What went wrong, one line each, for the message window; and the files written,
//! replaced together at the end (`commit`), each line of a file's failure kept in
//! the order the files were written.
class Failures
{
public:
	void add(const std::string& line) { Lines.push_back(line); }
	//! A line whose text is known later, in its place among the others.
	std::size_t reserve()
	{
		Lines.emplace_back();
		return Lines.size() - 1;
	}
	void fill(std::size_t line, const std::string& text) { Lines[line] = text; }

	void write(const std::string& path, const std::string& name, const std::string& text)
	{
		tellLater(name + " could not be written: ", {Batch.add(path + "/" + name, text)});
	}
	//! Files that fail as one: the line gives the first one's reason.
	void tellLater(const std::string& prefix, std::vector<std::size_t> files)
	{
		Pending.push_back(Told{reserve(), prefix, std::move(files)});
	}
	AtomicFileBatch& batch() { return Batch; }

	//! An XML file whose file names must reach the game as they are: one that XML
	//! can't hold would name another file, so the file is not written and says why.
	void writeXml(const std::string& path, const std::string& name, const std::string& text,
		const std::vector<std::string>& fileNames)
	{
		for (const std::string& fileName : fileNames)
			if (!XmlText::isAttributeText(fileName))
			{
				add(name + " could not be written: the name \"" + XmlText::shown(fileName)
					+ "\" holds characters XML can't hold");
				return;
			}
		write(path, name, text);
	}

	//! Replaces every file written; then the lines of those that failed are known.
	void commit()
	{
		Batch.commit();
		for (const Told& told : Pending)
			for (std::size_t file : told.files)
				if (!Batch.error(file).empty())
				{
					Lines[told.line] = told.prefix + Batch.error(file);
					break;
				}
		if (!Batch.folderError().empty())
			add("the track folder's new files may not be on disk: " + Batch.folderError());
	}

	bool empty() const
	{
		return std::all_of(Lines.begin(), Lines.end(), [](const std::string& line) { return line.empty(); });
	}
	std::string text() const
	{
		std::string out;
		for (const std::string& line : Lines)
			if (!line.empty())
				out += (out.empty() ? "" : "\n") + line;
		return out;
	}

private:
	struct Told
	{
		std::size_t line;
		std::string prefix;
		std::vector<std::size_t> files;
	};

	std::vector<std::string> Lines;
	std::vector<Told> Pending;
	AtomicFileBatch Batch;
};

//! The track folder in the tracks folder, made with PhysicsFS; empty on failure.
std::string makeFolder(std::string tracksDir, const std::string& name, Failures& failures)
{
	if (tracksDir.empty() || tracksDir.back() != '/')
		tracksDir += '/';
	if (!PHYSFS_setWriteDir(tracksDir.c_str()) || !PHYSFS_mkdir(name.c_str()))
	{
		const char* why = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
		failures.add("the track folder " + tracksDir + name + " could not be made: " + (why ? why : "unknown error"));
		return "";
	}
	// PhysicsFS makes folders private; a track folder is shared like any other
	const mode_t mask = ::umask(0);
	::umask(mask);
	::chmod((tracksDir + name).c_str(), 0777 & ~mask);
	return tracksDir + name;
}

//! What the designer reads: how the writing went, then what the track check found.
//! Findings never stop the export: the designer may want the folder anyway.
std::string exportMessage(const Failures& failures, const TrackCheck& check)
{
	std::string text = failures.empty() ? "Track exported!" : "Export failed: " + failures.text();
	if (check.passed())
		return text;
	const std::size_t count = check.findings().size();
	if (failures.empty())
		text = "Track exported";
	text += std::string(failures.empty() ? ", but" : "\nAnd") + " the track check found "
		+ (count == 1 ? std::string("1 problem") : std::to_string(count) + " problems") + ":\n" + check.listing();
	return text;
}

//! What an export killed midway left: our temporaries, by their mark, and by the
//! names of the files an export writes in the form earlier versions made.
void removeStaleTemporaries(const std::string& folder)
{
	AtomicFile::removeStale(folder,
		{"track.b3d", "splatt.png", "materials.xml", "track.xml", "scene.xml", "quads.xml", "graph.xml",
			TrackPicture::FileName});
}

//! The loop and the shortcuts the roads make. graph.xml goes only with a quads.xml
//! whose temporary was written: beside the old quads it could name quads they lack.
void writeGraph(const BranchGraph& graph, const std::string& folder, Failures& failures)
{
	AtomicFileBatch& batch = failures.batch();
	std::vector<std::size_t> files = {batch.add(folder + "/quads.xml", graph.quadsText())};
	if (batch.error(files[0]).empty())
		files.push_back(batch.add(folder + "/graph.xml", graph.graphText()));
	failures.tellLater("quads.xml and graph.xml could not be written: ", files);
}

//! The scene's models and their textures, each once.
void copyModels(const std::vector<std::string>& paths, const std::string& editorDir, const std::string& folder,
	Failures& failures)
{
	std::vector<std::string> copied;
	for (const std::string& path : paths)
	{
		if (std::find(copied.begin(), copied.end(), path) != copied.end())
			continue;
		copied.push_back(path);
		std::string error;
		std::unique_ptr<AtomicFile> copy = ModelCopy::prepare(editorDir, path, folder, &error);
		if (copy)
			failures.tellLater("couldn't copy " + path + ": ", {failures.batch().add(std::move(copy))});
		else
			failures.add(error);
	}
}

//! The picture the game's track list shows. A driver that can't draw into a texture
//! (the null driver) makes none, and that alone is no failure of the export.
void writePicture(const Track& track, const std::string& folder, Failures& failures)
{
	const TrackPicture picture(track);
	if (!picture.possible())
	{
		std::fprintf(stderr, "No %s made: the video driver can't draw into a texture\n", TrackPicture::FileName);
		return;
	}
	std::string error;
	const std::string bytes = picture.jpeg(error);
	if (bytes.empty())
		failures.add(std::string(TrackPicture::FileName) + " could not be made: " + error);
	else
		failures.write(folder, TrackPicture::FileName, bytes);
}
} // namespace

TrackReport Track::exportTrack(const io::path& tracksDir, const io::path& mapsDir) const
{
	TrackReport report;
	if (!PlainFileName::isPlain(fileName.c_str()))
	{
		report.message = L"Export failed: the file name must be a plain file name!";
		return report;
	}
	if (!terrain || !driveLine || !sky)
	{
		report.message = L"Export failed: the track is incomplete!";
		return report;
	}
	Failures failures;
	const std::string folder = makeFolder(tracksDir.c_str(), fileName.c_str(), failures);
	// the splat map, most of the export's work, is written while the rest is made
	std::unique_ptr<SplatFileWrite> splat;
	if (!folder.empty())
	{
		removeStaleTemporaries(folder);
		splat = std::make_unique<SplatFileWrite>(*terrain, folder + "/splatt.png");
	}
	// what the game will make of the track
	const TrackCheck check(*this);
	if (!folder.empty())
	{
		// the splat map's line comes first, although it is known last
		const std::size_t splatLine = failures.reserve();
		// one mesh: the terrain, then every road with a curve; the drive line is no geometry
		scene::IMeshBuffer* ground = terrain->buildMeshBuffer();
		scene::SMesh* mesh = new scene::SMesh;
		mesh->addMeshBuffer(ground);
		ground->drop();
		std::vector<core::stringc> roadTextures;
		for (u32 i = 1; i < roads.size(); ++i)
		{
			Road* road = dynamic_cast<Road*>(roads[i]);
			if (!road)
				continue;
			roadTextures.push_back(road->getTextureName());
			if (road->getSpline() && road->getSpline()->getPointCount() > 1)
				mesh->addMeshBuffer(road->getMeshBuffer());
		}
		// written whole in memory first: the writer patches its size at the start
		MemoryWriteFile b3d("track.b3d");
		scene::B3DMeshWriter writer(manager->getFileSystem());
		writer.writeMesh(&b3d, mesh);
		mesh->drop();
		failures.write(folder, "track.b3d", b3d.bytes());

		if (driveLine->getSpline() && driveLine->getSpline()->getPointCount() >= 2)
		{
			// the check has read the shortcuts already, unless the drive line has no quads
			if (const BranchGraph* read = check.branches())
				writeGraph(*read, folder, failures);
			else
				writeGraph(BranchGraph(*this), folder, failures);
		}

		core::stringc ground4[4];
		for (u32 k = 0; k < 4; ++k)
			ground4[k] = textureBaseName(terrain->getMaterial(0).getTexture(k + 2));
		std::vector<std::string> materialNames;
		for (const core::stringc& texture : ground4)
			materialNames.push_back(texture.c_str());
		if (gravityRoads)
			for (const core::stringc& texture : roadTextures)
				materialNames.push_back(texture.c_str());
		failures.writeXml(folder, "materials.xml", ExportText::materials(ground4, gravityRoads, roadTextures),
			materialNames);
		failures.writeXml(folder, "track.xml", ExportText::trackProperties(name, designer, music), {music.c_str()});

		std::ostringstream checks;
		checkLines.exportChecks(checks, driveLine);
		const SceneExport scene(objects.nodes(), sky->sceneLine(), checks.str(),
			StartGrid::fitting(driveLine->getQuads()));
		const std::string editorDir = std::string(mapsDir.c_str()) + "/..";
		copyModels(scene.copies(), editorDir, folder, failures);
		std::vector<std::string> sceneNames = scene.names();
		for (s32 face = 1; face <= 6; ++face)
			sceneNames.push_back(sky->getTextureName(face).c_str());
		failures.writeXml(folder, "scene.xml", scene.text(), sceneNames);
		writePicture(*this, folder, failures);
		std::string splatError;
		if (!splat->finish(&splatError))
			failures.fill(splatLine, "splatt.png could not be written: " + splatError);
		failures.commit();
	}

	report.ok = failures.empty();
	report.message = ExportText::wide(exportMessage(failures, check));
	return report;
}
