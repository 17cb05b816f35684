// The karts' graph as the game reads it: quads.xml and graph.xml with the loop
// first, as the drive line writes it, and each shortcut's side chain after it.
#include "track/BranchGraph.h"

#include <locale>
#include <sstream>

using namespace irr;

namespace
{
std::ostream& operator<<(std::ostream& out, const core::vector3df& p)
{
	return out << p.X << " " << p.Y << " " << p.Z;
}

bool raced(const BranchGraph::Shortcut& s)
{
	return !s.backwards;
}
} // namespace

std::string BranchGraph::quadsText() const
{
	std::string text = loop.quadsText();
	bool any = false;
	std::ostringstream out;
	out.imbue(std::locale::classic());
	std::size_t next = loop.getQuads().size();
	for (const Shortcut& s : found)
	{
		if (!raced(s))
			continue;
		any = true;
		for (std::size_t k = 0; k < s.quads.size(); ++k, ++next)
		{
			// each quad starts on the edge the one before it ended on, the first on
			// the exit edge of the loop quad the karts leave
			const std::size_t before = k == 0 ? s.leaves : next - 1;
			out << "  <quad  p0=\"" << before << ":3\" p1=\"" << before << ":2\" "
				<< "p2=\"" << s.quads[k].p[2] << "\" p3=\"" << s.quads[k].p[3] << "\"/>\n";
		}
	}
	if (!any)
		return text;
	const std::string closing = "</quads>\n";
	text.erase(text.size() - closing.size());
	return text + out.str() + closing;
}

std::string BranchGraph::graphText() const
{
	std::ostringstream edges;
	std::size_t next = loop.getQuads().size();
	for (const Shortcut& s : found)
	{
		if (!raced(s))
			continue;
		// measured in the game (GAME.md): an edge into the side chain, the chain as
		// an edge-line, an edge back onto the loop; both AI karts took it
		const std::size_t first = next, last = next + s.quads.size() - 1;
		edges << "  <edge from=\"" << s.leaves << "\" to=\"" << first << "\"/>\n"
			  << "  <edge-line from=\"" << first << "\" to=\"" << last << "\"/>\n"
			  << "  <edge from=\"" << last << "\" to=\"" << s.rejoins << "\"/>\n";
		next = last + 1;
	}
	if (next == loop.getQuads().size())
		return loop.graphText();
	std::ostringstream out;
	out << "<graph>\n"
		<< "  <node-list from-quad=\"0\" to-quad=\"" << next - 1 << "\"/>\n"
		<< "  <edge-loop from=\"0\" to=\"" << loop.getQuads().size() - 1 << "\"/>\n"
		<< edges.str() << "</graph>\n";
	return out.str();
}
