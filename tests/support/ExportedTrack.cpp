/*
 * Loads an exported track's XML files into plain lists and answers geometric questions about them
 * in the x, z plane. Loading takes the quads, then the checklines, then the graph, and stops at
 * the first failure with its reason in `error`. The lists are appended to, not cleared, so use a
 * fresh object for each folder.
 */
#include "ExportedTrack.h"

#include "Process.h"
#include "base/XmlElements.h"

#include <cmath>
#include <sstream>

namespace
{
//! "x y z" as a point seen from above.
bool parsePoint(const std::string& text, ExportedTrack::Point& out)
{
	// All three numbers must parse, though y is dropped; on failure `out` keeps its old value.
	std::istringstream in(text);
	double x, y, z;
	if (!(in >> x >> y >> z))
		return false;
	out.x = x;
	out.z = z;
	return true;
}

ExportedTrack::Point mid(const ExportedTrack::Point& a, const ExportedTrack::Point& b)
{
	return {(a.x + b.x) / 2, (a.z + b.z) / 2};
}

// Twice the signed area of the triangle o, a, b: the sign tells on which side of the line through
// o and a the point b lies, and 0 means all three are in line.
double cross(const ExportedTrack::Point& o, const ExportedTrack::Point& a, const ExportedTrack::Point& b)
{
	return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}
} // namespace

ExportedTrack::Point ExportedTrack::Quad::centre() const
{
	return mid(mid(corner[0], corner[1]), mid(corner[2], corner[3]));
}

ExportedTrack::Point ExportedTrack::Quad::entry() const
{
	return mid(corner[0], corner[1]);
}

ExportedTrack::Point ExportedTrack::Quad::exit() const
{
	return mid(corner[2], corner[3]);
}

bool ExportedTrack::fail(const std::string& why)
{
	error = why;
	return false;
}

bool ExportedTrack::read(const std::string& folder)
{
	if (!readQuads(folder + "/quads.xml") || !readChecks(folder + "/scene.xml"))
		return false;
	XmlElements graph;
	if (!graph.readFile(folder + "/graph.xml"))
		return fail("graph.xml: " + graph.error());
	for (const XmlElements::Element& e : graph.elements())
		if (e.name == "edge-loop")
		{
			loopFrom = std::atoi(e.attribute("from").c_str());
			loopTo = std::atoi(e.attribute("to").c_str());
		}
		else if (e.name == "node-list")
			nodesTo = std::atoi(e.attribute("to-quad").c_str());
		else if (e.name == "edge" || e.name == "edge-line")
			links.push_back(Link{e.name, std::atoi(e.attribute("from").c_str()), std::atoi(e.attribute("to").c_str())});
	return true;
}

bool ExportedTrack::readQuads(const std::string& path)
{
	XmlElements file;
	if (!file.readFile(path))
		return fail("quads.xml: " + file.error());
	for (const XmlElements::Element& e : file.elements())
	{
		if (e.name != "quad")
			continue;
		Quad q;
		for (int k = 0; k < 4; ++k)
		{
			const std::string text = e.attribute("p" + std::to_string(k));
			const std::size_t colon = text.find(':');
			if (colon != std::string::npos)
			{
				// a corner shared with an earlier quad: "quad:corner"
				const std::size_t i = static_cast<std::size_t>(std::atoi(text.c_str()));
				const int c = std::atoi(text.c_str() + colon + 1);
				// A negative quad number becomes a huge unsigned one, so the size check refuses it
				// too. The quad being read is not in the list yet and can't refer to itself.
				if (i >= quads.size() || c < 0 || c > 3)
					return fail("quads.xml: bad reference " + text);
				q.corner[k] = quads[i].corner[c];
			}
			else if (!parsePoint(text, q.corner[k]))
				return fail("quads.xml: bad point " + text);
		}
		quads.push_back(q);
	}
	return true;
}

bool ExportedTrack::readChecks(const std::string& path)
{
	XmlElements file;
	if (!file.readFile(path))
		return fail("scene.xml: " + file.error());
	for (const XmlElements::Element& e : file.elements())
	{
		if (e.name != "check-line")
			continue;
		Segment s;
		if (!parsePoint(e.attribute("p1"), s.a) || !parsePoint(e.attribute("p2"), s.b))
			return fail("scene.xml: a check-line without its two points");
		checklines.push_back(s);
	}
	return true;
}

double ExportedTrack::distance(const Point& a, const Point& b)
{
	return std::hypot(a.x - b.x, a.z - b.z);
}

bool ExportedTrack::crosses(const Segment& s, const Segment& t)
{
	// The ends of each segment must lie on opposite sides of the other's line, or on it. For s
	// (0,0)-(4,0) and t (2,0)-(2,3), d1 to d4 are 0, 12, 6 and -6: the products 0 and -36 make a
	// crossing.
	const double d1 = cross(s.a, s.b, t.a), d2 = cross(s.a, s.b, t.b);
	const double d3 = cross(t.a, t.b, s.a), d4 = cross(t.a, t.b, s.b);
	// touching counts: points of a checkline and of the drive line may share the
	// terrain's grid; lines lying on one another do not
	if (d1 == 0 && d2 == 0)
		return false;
	return d1 * d2 <= 0 && d3 * d4 <= 0;
}

int ExportedTrack::quadCrossedBy(const Segment& line) const
{
	for (std::size_t i = 0; i < quads.size(); ++i)
		if (crosses(line, {quads[i].entry(), quads[i].exit()}))
			return static_cast<int>(i);
	return -1;
}

std::string ExportedTrack::wellFormed(const std::string& path)
{
	// A status nobody sets counts as a failure. The path reaches sh as `$0`, so its characters are
	// not parsed as shell code.
	int status = -1;
	// xmllint speaks on stderr: fold it into what is returned
	const std::string said = Process::output({"/bin/sh", "-c", "xmllint --noout \"$0\" 2>&1", path}, {}, &status);
	if (status == 0)
		return "";
	// An empty string means well-formed, so a silent failure needs a text of its own.
	return said.empty() ? "xmllint failed on " + path : said;
}
