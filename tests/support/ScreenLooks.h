#ifndef VTE_TESTS_SCREENLOOKS_H
#define VTE_TESTS_SCREENLOOKS_H

// Looks at the editor's screen for end-to-end tests: counts, samples and means of
// the pixels of a box in the last screenshot, and polling until something shows.
#include "EditorSession.h"

#include <functional>
#include <string>
#include <vector>

namespace screen_looks
{
using irr::video::SColor;

struct Point
{
	int x, y;
};
//! A box of the screen; its right and bottom edges lie just outside it.
struct Area
{
	int left, top, right, bottom;
};
//! The square of side 2 * half around the point.
inline Area around(Point p, int half) { return {p.x - half, p.y - half, p.x + half, p.y + half}; }

//! The sum of the differences of the three channels.
int distance(SColor a, SColor b);

//! Pixels of the box in the last screenshot, every `step`th one each way, that pass the test.
int count(const EditorSession& s, const Area& a, const std::function<bool(SColor)>& test, int step);
//! The pixels of the box in the last screenshot, every `step`th one each way, row by row.
std::vector<SColor> look(const EditorSession& s, const Area& a, int step);
//! How many pixels of two looks at the same box lie more than `by` apart.
int differing(const std::vector<SColor>& a, const std::vector<SColor>& b, int by);
//! The mean colour of the square of side 2 * half + 1 around the point, every `step`th
//! pixel each way.
SColor mean(const EditorSession& s, Point centre, int half, int step);
//! How many pixels of the square of side 2 * half around the point show a clear
//! colour (channels far apart), every pixel: the icon of a button in use has many, a
//! greyed one none.
int colourful(const EditorSession& s, Point centre, int half);

//! Looks at the screen until the test holds, a tenth of a second between looks:
//! grabs, or screenshots kept under the name `shot` when one is given. False after
//! `seconds`, or once the program has ended.
bool waitFor(EditorSession& s, const std::function<bool()>& test, double seconds = 20, const std::string& shot = "");
} // namespace screen_looks

#endif
