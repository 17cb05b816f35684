#ifndef VTE_TESTS_EXPORTEDTRACK_H
#define VTE_TESTS_EXPORTEDTRACK_H

#include <string>
#include <vector>

//! What the game reads of an exported track folder, parsed with the project's safe
//! XML reader: the drive line's quads and the checklines, seen from above (x, z).
class ExportedTrack
{
public:
	struct Point
	{
		double x = 0, z = 0;
	};
	struct Quad
	{
		Point corner[4];
		Point centre() const;
		//! The middle of the edge the quad is entered by (corners 0 and 1) and left by (2 and 3).
		Point entry() const;
		Point exit() const;
	};
	struct Segment
	{
		Point a, b;
	};

	//! Reads quads.xml, graph.xml and scene.xml of the folder; false with `error` set.
	bool read(const std::string& folder);

	std::vector<Quad> quads;
	std::vector<Segment> checklines;
	//! The graph's loop, from quad to quad.
	int loopFrom = -1, loopTo = -1;
	//! The last quad of the graph's node list.
	int nodesTo = -1;
	//! The graph's other links: "edge" and "edge-line", in the file's order.
	struct Link
	{
		std::string kind;
		int from = -1, to = -1;
	};
	std::vector<Link> links;
	std::string error;

	//! The index of the first quad whose centre line (entry to exit) the segment
	//! crosses, or -1.
	int quadCrossedBy(const Segment& line) const;

	static double distance(const Point& a, const Point& b);
	static bool crosses(const Segment& s, const Segment& t);

	//! xmllint's verdict on a file: empty when it is well-formed, else what it said.
	static std::string wellFormed(const std::string& path);

private:
	bool readQuads(const std::string& path);
	bool readChecks(const std::string& path);
	bool fail(const std::string& why);
};

#endif
