/*
 * Reduces boxes of the session's picture to counts, samples and means, and polls until a test
 * holds. The pixel readers take no picture themselves, so a grab or screenshot must come first;
 * waitFor takes a new one before each test.
 */
#include "ScreenLooks.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace screen_looks
{
int distance(SColor a, SColor b)
{
	// The channels are unsigned, so they become int before subtracting, or a negative difference
	// would wrap. Alpha is left out; black against white gives 765.
	return std::abs(static_cast<int>(a.getRed()) - static_cast<int>(b.getRed()))
		+ std::abs(static_cast<int>(a.getGreen()) - static_cast<int>(b.getGreen()))
		+ std::abs(static_cast<int>(a.getBlue()) - static_cast<int>(b.getBlue()));
}

int count(const EditorSession& s, const Area& a, const std::function<bool(SColor)>& test, int step)
{
	int n = 0;
	for (int y = a.top; y < a.bottom; y += step)
		for (int x = a.left; x < a.right; x += step)
			n += test(s.pixel(x, y)) ? 1 : 0;
	return n;
}

std::vector<SColor> look(const EditorSession& s, const Area& a, int step)
{
	std::vector<SColor> out;
	for (int y = a.top; y < a.bottom; y += step)
		for (int x = a.left; x < a.right; x += step)
			out.push_back(s.pixel(x, y));
	return out;
}

int differing(const std::vector<SColor>& a, const std::vector<SColor>& b, int by)
{
	int n = 0;
	// Compares by position up to the end of the shorter look; a distance of exactly `by` does not
	// count.
	for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
		n += distance(a[i], b[i]) > by ? 1 : 0;
	return n;
}

SColor mean(const EditorSession& s, Point centre, int half, int step)
{
	long red = 0, green = 0, blue = 0, n = 0;
	// Both edges are included, unlike an Area's: half 2 and step 2 read offsets -2, 0 and 2, nine
	// pixels. A negative half would leave n at 0 for the division.
	for (int y = centre.y - half; y <= centre.y + half; y += step)
		for (int x = centre.x - half; x <= centre.x + half; x += step)
		{
			const SColor p = s.pixel(x, y);
			red += p.getRed();
			green += p.getGreen();
			blue += p.getBlue();
			++n;
		}
	return SColor(255, static_cast<irr::u32>(red / n), static_cast<irr::u32>(green / n),
		static_cast<irr::u32>(blue / n));
}

int colourful(const EditorSession& s, Point centre, int half)
{
	return count(s, around(centre, half), [](SColor p) {
		const irr::u32 high = std::max({p.getRed(), p.getGreen(), p.getBlue()});
		const irr::u32 low = std::min({p.getRed(), p.getGreen(), p.getBlue()});
		return high - low > 60;
	}, 1);
}

bool waitFor(EditorSession& s, const std::function<bool()>& test, double seconds, const std::string& shot)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	// The test runs at least once, even with zero seconds.
	do
	{
		if (shot.empty())
			s.grab();
		else
			s.screenshot(shot);
		if (test())
			return true;
		std::this_thread::sleep_for(std::chrono::milliseconds(100));
	} while (std::chrono::steady_clock::now() < end && s.running());
	return false;
}
} // namespace screen_looks
