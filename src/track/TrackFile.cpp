// The track file: saving the open track and loading one, record by record.
#include "track/Track.h"

#include "base/AtomicWriteFile.h"
#include "base/DataFile.h"
#include "base/FiniteVector.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/PlainFileName.h"
#include "track/TrackNames.h"
#include "roads/RoadRecord.h"
#include "base/ObjectIds.h"
#include "base/TextureName.h"

#include <cctype>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

using namespace irr;

namespace
{
const u32 Signature = 0xC44F34B3;
//! The longest string a record may hold, terminator included.
const u32 MaxStringCount = 200;
//! position, rotation, scale and at least the name's count byte
const u32 MinObjectRecord = 36 + 1;
// The upper bound loadObjects sets on a file's object count, so that the IDs it gives out, from
// ObjectNone + 1 up, never pass LastObject.
const u32 MaxObjects = SceneId::LastObject - SceneId::ObjectNone;

const wchar_t* const CutShort = L"File loading failed: the file ends too soon.";

void invalidString()
{
	std::cerr << "File loading failed:" << " File contains invalid string size.\n";
}

//! The refusal of a string whose count is out of bounds: which string, its count, the bounds.
std::wstring badCount(const std::wstring& which, u32 count)
{
	return L"File loading failed: " + which + L" has an invalid size: its count is " + std::to_wstring(count)
		+ L", it must be 1 to " + std::to_wstring(MaxStringCount) + L".";
}

// Widens char by char with no decoding, so it suits only text in which one byte is one character.
std::wstring wide(const std::string& text)
{
	// the reasons are ASCII
	return std::wstring(text.begin(), text.end());
}

// Leaves the report's ok at its default and fills in only the message; save returns it before
// anything of the new file is written.
TrackReport refusal(const wchar_t* text)
{
	TrackReport report;
	report.message = text;
	return report;
}
} // namespace

// Saving

TrackReport Track::save(const io::path& mapsDir, const io::path& asName) const
{
	// anything the reader refuses would make the saved work unreadable: refuse it now,
	// while the old file is still there
	if (!PlainFileName::isPlain(fileName.c_str()))
		return refusal(L"Save failed: the file name must be a plain file name!\n");
	// The stored count includes the terminator: 199 units give 200, which load still accepts,
	// while 200 would give 201 and be refused. The wide names are measured in UTF-16 units, so a
	// character that needs a surrogate pair counts as two.
	if (RecordWriter::utf16(name).size() >= MaxStringCount || RecordWriter::utf16(designer).size() >= MaxStringCount
		|| music.size() >= MaxStringCount || fileName.size() >= MaxStringCount)
		return refusal(L"Save failed: a name is longer than 199 characters!\n");
	// writeRecords stores the count in one byte: 256 roads would be written as 0. The drive line
	// is one of the 255.
	if (roads.size() > 255)
		return refusal(L"Save failed: a track can't hold more than 255 roads!\n");
	if (!terrain || !sky)
		return refusal(L"Save failed: the track is incomplete!\n");
	for (scene::ISceneNode* node : objects.nodes())
		if (core::stringc(node->getName()).size() >= MaxStringCount)
			return refusal(L"Save failed: an object's name is longer than 199 characters!\n");

	// what a save or a recovery copy killed midway left here goes first
	AtomicFile::removeStale(mapsDir.c_str());
	// asName changes only the name on disk. writeRecords still stores the track's own fileName, so
	// a recovery copy, once loaded, knows the name it was copied from.
	AtomicWriteFile file(mapsDir + "/" + (asName.empty() ? fileName : asName));
	if (!file.ok())
		return refusal((core::stringw(L"Save failed: file could not be created!\n") + file.reason().c_str() + L"\n").c_str());
	// A false result here also skips the commit below, so a half-written track never replaces the
	// old file.
	const bool written = writeRecords(&file);
	TrackReport report;
	// not committed, the temporary file goes and the old one stays
	report.ok = written && file.commit();
	// A failure is blamed on the file when the file reports one, with its reason; otherwise one of
	// the parts returned false from its own save.
	if (report.ok)
		report.message = L"Track saved!\n";
	else if (!file.ok())
		report.message = core::stringw(L"Save failed: ") + file.reason().c_str() + L"\n";
	else
		report.message = L"Save failed: a part of the track could not be read back for writing!\n";
	return report;
}

// The order of the calls is the file format: load reads the same fields in the same order, so a
// change here needs its match there. The terrain, sky, roads and checklines write themselves to
// the same file between the writer's own fields.
bool Track::writeRecords(io::IWriteFile* file) const
{
	RecordWriter out(file);
	out.writeU32(Signature);
	// load refuses a file in which this word isn't zero.
	out.writeU32(0);
	out.writeWString(name);
	out.writeWString(designer);
	out.writeCString(fileName);
	out.writeCString(music);
	if (!out.ok() || !terrain->save(file) || !sky->save(file))
		return false;
	out.writeU8(gravityRoads ? 1 : 0);
	out.writeU8(static_cast<u8>(roads.size()));
	for (u32 i = 0; i < roads.size() && out.ok(); ++i)
		if (!roads[i]->save(file))
			return false;
	if (!out.ok() || !checkLines.save(file))
		return false;
	// The count goes before the records because loadObjects checks it against the space left in
	// the file before it reads the first object.
	out.writeU32(static_cast<u32>(objects.nodes().size()));
	// No ID is stored; loadObjects numbers the objects afresh in the order they are written here.
	for (scene::ISceneNode* node : objects.nodes())
	{
		out.writeVec3(node->getPosition());
		out.writeVec3(node->getRotation());
		out.writeVec3(node->getScale());
		out.writeCString(node->getName());
	}
	return out.ok();
}

// Loading

Track::Track(scene::ISceneManager* manager, const io::path& path, TrackReport& report)
	: Track(manager)
{
	io::IReadFile* file = manager->getFileSystem()->createAndOpenFile(path);
	if (!file)
	{
		valid = false;
		report.message = core::stringw(L"Editor failed to open file:\n \"") + path + L"\"";
		return;
	}
	load(file, report);
	file->drop();
}

// The file stays the caller's: unlike the constructor that takes a path, this one doesn't drop it.
Track::Track(scene::ISceneManager* manager, io::IReadFile* file, TrackReport& report) : Track(manager)
{
	load(file, report);
}

// Until the terrain is made nothing is in the scene, so the header checks simply return. From then
// on a failure only clears `loaded`, which skips the remaining parts and leads to the clean-up at
// the end; an early return there would leave nodes behind. `valid` turns true only when every part
// has loaded.
void Track::load(io::IReadFile* file, TrackReport& report)
{
	report = TrackReport();
	valid = false;
	unusableNames.clear();
	RecordReader in(file);
	const u32 signature = in.readU32();
	const u32 reserved = in.readU32();
	if (!in.ok() || signature != Signature || reserved != 0)
	{
		report.message = L"File can not be opened: signature failed.";
		return;
	}
	u8 counts[4] = {};
	name = in.readWString(&counts[0]);
	designer = in.readWString(&counts[1]);
	fileName = in.readCString(&counts[2]);
	music = in.readCString(&counts[3]);
	const wchar_t* const headerStrings[4] = {L"the track's name", L"the track's designer", L"the track's file name",
		L"the track's music"};
	// A count of 0 or 201 is refused here with the string's name. When the reader itself has
	// failed the counts mean nothing, so the loop passes them by and the check after it reports a
	// file cut short.
	for (u32 i = 0; i < 4; ++i)
		if (in.ok() && (counts[i] < 1 || counts[i] > MaxStringCount))
		{
			invalidString();
			report.message = badCount(headerStrings[i], counts[i]).c_str();
			return;
		}
	if (!in.ok())
	{
		report.message = CutShort;
		return;
	}
	// save and exportTrack build paths from this name and refuse one that isn't plain, so a track
	// opened with such a name could not be saved.
	if (!PlainFileName::isPlain(fileName.c_str()))
	{
		report.message = L"File loading failed: its file name is not a plain file name.";
		return;
	}
	name = TrackNames::displayName(name);
	designer = TrackNames::displayName(designer);
	// Kept because the next line may replace the name; noteTerrainAndSkyNames later compares the
	// two to tell whether the file's music could be used.
	const core::stringc musicAsWritten = music;
	music = TrackNames::musicName(manager->getFileSystem(), music);

	scene::ISceneNode* root = manager->getRootSceneNode();
	// The terrain reads its own record from the file, which leaves the file at the start of the
	// sky's record.
	terrain = new Terrain(root, manager, SceneId::Terrain, file);
	terrain->drop(); // the scene holds it
	bool loaded = terrain->isValid();
	if (!loaded)
	{
		std::string why = terrain->getReadFault();
		if (!why.empty())
		{
			// Makes a sentence of the reason: "too short" becomes " Too short." after the message.
			// The cast is needed because toupper is undefined for negative char values.
			why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
			why = " " + why + ".";
		}
		report.message = (L"Loading failed :invalid terrain!" + wide(why)).c_str();
	}
	if (loaded)
	{
		sky.reset(new Sky(manager, file));
		loaded = sky->isValid();
		if (!loaded)
			report.message = CutShort;
	}
	if (loaded)
	{
		// Needs both the terrain and the sky, and runs before the roads and objects, so the list
		// of unusable names follows the order of the file.
		noteTerrainAndSkyNames(musicAsWritten);
		gravityRoads = in.readU8() != 0;
		const u32 roadCount = in.readU8();
		// When loadRoads refuses, it has set its own message and `in` is still good, so that
		// message stands. CutShort is for a file that ends before the two bytes read here.
		loaded = in.ok() && loadRoads(file, roadCount, report);
		if (!in.ok())
			report.message = CutShort;
	}
	if (loaded && !checkLines.load(file))
	{
		loaded = false;
		report.message = L"File loading failed: the checklines are damaged.";
	}
	loaded = loaded && loadObjects(file, report);
	if (loaded)
	{
		valid = true;
		report.ok = true;
		// a left-out object was told as its record was read
		for (const UnusableName& entry : unusableNames)
			if (entry.kind != UnusableName::Kind::Object)
				std::cerr << entry.warning() << "\n";
		return;
	}
	unusableNames.clear();
	// nothing of a file that failed stays in the scene: its sky and checklines go too
	removeSceneNodes();
	// Comes after the nodes have left the scene, as in TrackDocument::close. TrackDocument::open
	// closes the former track before it loads, so no open track's numbering is disturbed.
	resetObjectIds();
}

namespace
{
std::wstring figure(u64 n)
{
	return std::to_wstring(n);
}
} // namespace

bool Track::loadRoads(io::IReadFile* file, u32 count, TrackReport& report)
{
	// every record first: what the roads would cost is known before any is built, and
	// a record that fails a check is skipped whole, the next one read from its own start
	RecordReader in(file);
	std::vector<RoadRecord> records(count);
	u64 vertices = 0;
	for (u32 i = 0; i < count; ++i)
	{
		// Record 0 is the drive line and the others are roads; the flag tells the reader which of
		// the two it has.
		if (!records[i].read(in, i > 0))
		{
			report.message = L"File loading failed: a road record runs past the end of the file.";
			return false;
		}
		// The drive line is costed with an outline of 2 points, a road with the points of its own
		// cross section.
		const u64 outline = i == 0 ? 2 : records[i].crossSectionCount;
		vertices += RoadBase::vertexCost(records[i].spline.count, records[i].detail, outline);
	}
	// a control point costs a few hundred bytes of markers, so the points of every
	// road a file can hold fit; what the road meshes would take is the limit
	if (vertices > MaxTrackVertices)
	{
		report.message = (L"File loading failed: the roads are too detailed for the editor to build: they need "
			+ figure(vertices) + L" vertices, the limit is " + figure(MaxTrackVertices) + L".").c_str();
		return false;
	}
	scene::ISceneNode* root = manager->getRootSceneNode();
	for (u32 i = 0; i < count; ++i)
	{
		RoadBase* road = i == 0 ? static_cast<RoadBase*>(new DriveLine(root, manager, SceneId::Road, records[i]))
							 : static_cast<RoadBase*>(new Road(root, manager, SceneId::Road, records[i]));
		road->drop(); // the scene holds it
		if (!road->isValid())
		{
			// The scene holds the only reference after the drop, so the pointer is dead once the
			// road is removed and must be nulled.
			road->removeWithSpline();
			road = nullptr;
			std::cerr << (i == 0 ? "Warning: invalid driveline!\n" : "Warning: invalid road - skipped :(\n");
		}
		if (i == 0)
		{
			// roads[0] must be a drive line: exportTrack starts its road meshes at index 1, and
			// the next load builds the first record as one. An invalid one is therefore replaced,
			// not skipped.
			driveLine = road ? static_cast<DriveLine*>(road) : emptyDriveLine();
			addRoad(driveLine);
			driveLine->refresh();
		}
		else if (road)
		{
			addRoad(road);
			road->refresh();
			road->setWireFrame(false);
			if (records[i].hasTexture)
			{
				UnusableName entry;
				entry.kind = UnusableName::Kind::RoadTexture;
				// This is the record's number in the file. Skipped roads leave no gap in `roads`,
				// so if record 2 was invalid, record 3 sits at roads[2]; the pointer below
				// identifies the road itself.
				entry.index = i;
				entry.owner = records[i].name.c_str();
				entry.road = road;
				entry.name = records[i].texture.c_str();
				entry.used = static_cast<Road*>(road)->getTextureName().c_str();
				noteName(entry, TrackNames::Use::Texture);
			}
		}
	}
	if (count == 0)
	{
		driveLine = emptyDriveLine();
		addRoad(driveLine);
	}
	return true;
}

// Lists a name only if the file gave one and something else is used in its place. Objects pass
// regardless, as they come here only when left out. The entry is taken by value, so a reason
// filled in here doesn't stick to the caller's entry, which noteTerrainAndSkyNames uses again for
// the next name.
void Track::noteName(UnusableName entry, TrackNames::Use use)
{
	if (entry.kind != UnusableName::Kind::Object && (entry.name.empty() || entry.name == entry.used))
		return;
	if (entry.reason.empty())
		entry.reason = TrackNames::fault(manager->getFileSystem(), entry.name, use);
	unusableNames.push_back(entry);
}

void Track::noteTerrainAndSkyNames(const core::stringc& musicAsWritten)
{
	UnusableName entry;
	entry.kind = UnusableName::Kind::Music;
	entry.name = musicAsWritten.c_str();
	entry.used = music.c_str();
	noteName(entry, TrackNames::Use::Music);
	for (u32 type = 1; type <= 4; ++type)
	{
		// Ground types 1 to 4 are texture layers 2 to 5, hence the + 1 below; exportTrack reads
		// the same numbers as k + 2.
		entry.kind = UnusableName::Kind::Ground;
		entry.index = type;
		entry.name = terrain->getFileGroundName(static_cast<s32>(type) + 1).c_str();
		entry.used = textureBaseName(terrain->getGroundTexture(static_cast<s32>(type) + 1)).c_str();
		noteName(entry, TrackNames::Use::Texture);
	}
	for (u32 slot = 1; slot <= 6; ++slot)
	{
		entry.kind = UnusableName::Kind::Sky;
		entry.index = slot;
		entry.name = sky->getFileTextureName(static_cast<s32>(slot)).c_str();
		entry.used = sky->getTextureName(static_cast<s32>(slot)).c_str();
		noteName(entry, TrackNames::Use::Texture);
	}
}

// Stands in for a drive line that is absent or invalid, so that the track still has one. The scene
// owns both nodes and the caller gets a borrowed pointer, which it must still pass to addRoad.
DriveLine* Track::emptyDriveLine()
{
	scene::ISceneNode* root = manager->getRootSceneNode();
	CatmullRom* spline = new CatmullRom(root, manager, SceneId::Road);
	spline->drop(); // the scene holds it
	DriveLine* line = new DriveLine(root, manager, SceneId::Road, spline, "DriveLine");
	line->drop();
	return line;
}

bool Track::loadObjects(io::IReadFile* file, TrackReport& report)
{
	RecordReader in(file);
	const u32 count = in.readU32();
	if (!in.ok())
	{
		report.message = CutShort;
		return false;
	}
	// object IDs end where the marker IDs begin, and each record takes file space
	if (count > MaxObjects)
	{
		report.message = (L"File loading failed: invalid object count: " + figure(count)
			+ L" objects, the limit is " + figure(MaxObjects) + L".").c_str();
		return false;
	}
	// Multiplied in 64 bits so the product can't wrap. A count of 1000 needs at least 37000 bytes
	// left; with fewer the file is refused before any object is made.
	if (static_cast<u64>(count) * MinObjectRecord > in.remaining())
	{
		report.message = (L"File loading failed: invalid object count: " + figure(count)
			+ L" objects, the rest of the file holds at most " + figure(in.remaining() / MinObjectRecord) + L".").c_str();
		return false;
	}
	// Set from the file's count, not from the objects kept: with 5 records and one left out, the
	// nodes get ObjectNone + 1 to + 4 while this stays at + 5, so no loaded ID lies above it.
	nextObjectId = SceneId::ObjectNone + static_cast<s32>(count);
	s32 loaded = 0;
	for (u32 i = 0; i < count; ++i)
	{
		const core::vector3df pos = in.readVec3();
		const core::vector3df rot = in.readVec3();
		const core::vector3df scale = in.readVec3();
		u8 n = 0;
		const core::stringc objectName = in.readCString(&n);
		if (!in.ok())
		{
			report.message = CutShort;
			return false;
		}
		if (n < 1 || n > MaxStringCount)
		{
			invalidString();
			report.message = badCount(L"object " + figure(i + 1) + L"'s name", n).c_str();
			return false;
		}
		scene::ISceneNode* node = nullptr;
		// Checked only after the whole record is read, so an object left out for a NaN or infinite
		// value doesn't shift the reading of the next one.
		const bool placeable = isFinite(pos) && isFinite(rot) && isFinite(scale);
		if (placeable)
		{
			if (Track::isItem(objectName))
				node = createItem(objectName);
			else if (scene::IAnimatedMesh* mesh = DataFile::mesh(manager, objectName))
				{
					node = manager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
					node->setName(objectName);
				}
		}
		if (!node)
		{
			std::cerr << "Warning: couldn't load object < " << objectName.c_str() << " >!\n";
			UnusableName entry;
			entry.kind = UnusableName::Kind::Object;
			entry.index = i + 1;
			entry.name = objectName.c_str();
			if (!placeable)
				entry.reason = "has a position, rotation or scale that is not a number";
			else if (Track::isItem(objectName))
				entry.reason = "is an item the editor can't make";
			// With the reason still empty, noteName asks TrackNames why the model can't be used.
			noteName(entry, TrackNames::Use::Model);
			continue;
		}
		node->setPosition(pos);
		node->setRotation(rot);
		node->setScale(scale);
		// `loaded` counts only the objects kept, so the IDs run without gaps even when records are
		// left out.
		node->setID(SceneId::ObjectNone + 1 + loaded++);
		objects.add(node);
	}
	return true;
}
