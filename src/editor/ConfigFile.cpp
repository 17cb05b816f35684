/*
 * Walks the elements of config.xml into the fields, and builds the text that the same walk can
 * take back. Putting that text on disk is left to the caller.
 */
#include "editor/ConfigFile.h"

#include "base/XmlElements.h"
#include "base/XmlText.h"

#include <cstdlib>
#include <sstream>

bool ConfigFile::read(const std::string& path)
{
	XmlElements xml;
	if (!xml.readFile(path))
		return false;
	for (const auto& e : xml.elements())
	{
		if (e.name == "res")
		{
			// atol: a missing or non-numeric value gives 0
			resY = std::atol(e.attribute("y").c_str());
			resX = std::atol(e.attribute("x").c_str());
			hasRes = true;
		}
		else if (e.name == "data_dir")
		{
			// "/data" becomes "/data/", while an empty path stays empty instead of turning into
			// the root folder.
			dataDir = e.attribute("path");
			// a folder named without its closing slash is the same folder: the
			// editor's paths go on from it
			if (!dataDir.empty() && dataDir.back() != '/')
				dataDir += '/';
			// Set even for an empty path: the flag says the element was there.
			hasDataDir = true;
		}
		else if (e.name == "exe")
		{
			gameExe = e.attribute("path");
			hasExe = true;
		}
	}
	return true;
}

bool ConfigFile::canHold(const std::string& dataDir, const std::string& gameExe)
{
	return XmlText::canHold(dataDir) && XmlText::canHold(gameExe);
}

std::string ConfigFile::format(const std::string& dataDir, const std::string& gameExe,
	bool withRes, unsigned width, unsigned height)
{
	std::ostringstream out;
	out << "<config>\n";
	out << "  <data_dir path=\"" << XmlText::escape(dataDir) << "\" />\n";
	// Without the element, reading the text back leaves `hasExe` false.
	if (!gameExe.empty())
		out << "  <exe path=\"" << XmlText::escape(gameExe) << "\" />\n";
	if (withRes)
		out << "  <res x=\"" << width << "\" y=\"" << height << "\" />\n";
	out << "</config>\n";
	return out.str();
}
