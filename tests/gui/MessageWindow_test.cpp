/*
 * Checks the message window's layout, what its Ok and Cancel do, and the text it shows and prints.
 * The tests put up a message with show() or ask() and call buttonClicked() directly, with true for
 * Ok and false for Cancel. They then read the result from the window's visibility, from child
 * elements found by ID, and from device()->run(), which returns false once the device has been
 * closed. In show(), the second argument offers Cancel and the third makes Ok quit.
 */
#include "base/GuiIds.h"
#include "gui/MessageWindow.h"

#include "NullDeviceTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;

class MessageWindowTest : public NullDeviceTest
{
protected:
	MessageWindowTest() : NullDeviceTest(core::dimension2du(1280, 720), ELL_ERROR) {}

	// The search goes down through nested children, so a button is found however deep in the
	// window it sits.
	gui::IGUIElement* child(MessageWindow& m, s32 id)
	{
		return m.getWindow()->getElementFromId(id, true);
	}
};

TEST_F(MessageWindowTest, IsCentredAndHiddenAtStart)
{
	// The odd size makes the halves fractional for the 260 x 150 window: 640.5 - 130 = 510.5
	// becomes 510, and 360.5 - 75 = 285.5 becomes 285. Rounding up would give 511 and 286.
	MessageWindow m(device(), core::dimension2du(1281, 721));
	EXPECT_FALSE(m.isVisible());
	// half sizes in floating point, truncated
	EXPECT_EQ(m.getWindow()->getRelativePosition(), core::recti(510, 285, 770, 435));
}

TEST_F(MessageWindowTest, OkStandsAloneOrBesideCancel)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	m.show(L"Track saved!\n");
	EXPECT_TRUE(m.isVisible());
	EXPECT_EQ(m.getText(), core::stringw(L"Track saved!\n"));
	EXPECT_FALSE(child(m, GuiId::MessageCancel)->isVisible());
	EXPECT_EQ(child(m, GuiId::MessageOk)->getRelativePosition(), core::recti(105, 110, 159, 130));

	m.show(L"Do you really want to quit?\nAny unsaved progress will be lost!", true, true);
	EXPECT_TRUE(child(m, GuiId::MessageCancel)->isVisible());
	// Ok keeps its size of 54 x 20 and only moves left, from 105 to 48, to leave room for Cancel.
	EXPECT_EQ(child(m, GuiId::MessageOk)->getRelativePosition(), core::recti(48, 110, 102, 130));
	EXPECT_EQ(gui()->getFocus(), m.getWindow());
}

TEST_F(MessageWindowTest, OkOnTheQuitQuestionClosesTheDeviceAndCancelOnlyHides)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	m.show(L"quit?", true, true);
	m.buttonClicked(false);
	EXPECT_FALSE(m.isVisible());
	EXPECT_TRUE(device()->run());

	// The question before this one was cancelled. If its quit setting outlived it, this Ok would
	// close the device.
	m.show(L"Track exported!\n");
	m.buttonClicked(true); // an ordinary report: Ok only hides it
	EXPECT_FALSE(m.isVisible());
	EXPECT_TRUE(device()->run());

	// This step has to come last: once the device is closed, run() stays false and could no longer
	// tell the other cases apart.
	m.show(L"quit?", true, true);
	m.buttonClicked(true);
	EXPECT_FALSE(device()->run());
}

TEST_F(MessageWindowTest, ALongReportGrowsTheWindowWithItsButtonsBelowTheText)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	core::stringw report = L"Track exported!\n";
	for (int i = 0; i < 9; ++i)
		report += L"Warning: a line of an export's report that wraps across the window's width\n";
	// The same window takes both forms in turn, so the second pass also shows that a grown window
	// can be laid out again.
	for (bool withCancel : {false, true})
	{
		m.show(report, withCancel);
		// Relies on the static text being the window's last child. The cast is unchecked, so an
		// element added after it would be read as the text.
		gui::IGUIStaticText* text = static_cast<gui::IGUIStaticText*>(*m.getWindow()->getChildren().getLast());
		const core::recti window = m.getWindow()->getRelativePosition();
		const core::recti textBox = text->getRelativePosition();
		const core::recti ok = child(m, GuiId::MessageOk)->getRelativePosition();
		EXPECT_GE(textBox.getHeight(), text->getTextHeight());
		EXPECT_GT(text->getTextHeight(), 80) << "the report must need more than the plain window";
		// Child rectangles are relative to the window, so Ok and the text compare directly, and
		// the window's bottom edge is its height, not its lower right corner on the screen.
		EXPECT_GE(ok.UpperLeftCorner.Y, textBox.LowerRightCorner.Y);
		EXPECT_LE(ok.LowerRightCorner.Y, window.getHeight());
		EXPECT_EQ(window.getWidth(), 260);
		// centred, and all of it on the screen
		EXPECT_NEAR(window.getCenter().X, 640, 1);
		// One pixel of slack, since a window of odd height cannot be centred exactly.
		EXPECT_NEAR(window.getCenter().Y, 360, 1);
		EXPECT_GE(window.UpperLeftCorner.Y, 0);
		if (withCancel)
		{
			EXPECT_EQ(child(m, GuiId::MessageCancel)->getRelativePosition().UpperLeftCorner.Y,
				ok.UpperLeftCorner.Y);
		}
	}
	// a short message afterwards gets the plain window back
	m.show(L"Track saved!\n");
	EXPECT_EQ(m.getWindow()->getRelativePosition(), core::recti(510, 285, 770, 435));
	EXPECT_EQ(child(m, GuiId::MessageOk)->getRelativePosition(), core::recti(105, 110, 159, 130));
}

TEST_F(MessageWindowTest, AQuestionHandsItsAnswerOverOnceAndANewMessageDropsIt)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	std::vector<int> answers;
	m.ask(L"Open the recovered version?", [&](bool ok) {
		answers.push_back(ok ? 1 : 0);
		EXPECT_FALSE(m.isVisible()) << "hidden before the answer is acted on";
	});
	EXPECT_TRUE(child(m, GuiId::MessageCancel)->isVisible());
	m.buttonClicked(false);
	m.buttonClicked(true); // a second click has no question left to answer
	EXPECT_EQ(answers, (std::vector<int>{0}));

	m.ask(L"again?", [&](bool ok) { answers.push_back(ok ? 1 : 0); });
	// show() drops the open question, so the Ok that follows belongs to the saved message and adds
	// no 1 to the answers.
	m.show(L"Track saved!\n");
	m.buttonClicked(true);
	EXPECT_EQ(answers, (std::vector<int>{0})) << "the unanswered question was replaced";
	EXPECT_TRUE(device()->run()) << "an answered question never quits";
}

TEST_F(MessageWindowTest, EveryMessageIsAlsoOneLineOnStandardOutput)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	// Capturing starts after the window is built, so only what the three messages print is
	// compared.
	testing::internal::CaptureStdout();
	m.show(L"Track saved!\n");
	m.ask(L"Do you really want to quit?\nAny unsaved progress will be lost!", [](bool) {});
	m.show(L"Caf\u00e9\n\nexported");
	// A line break inside a message becomes " | ", and one at its end adds nothing. The empty line
	// in the third message leaves two separators with nothing between them, and its é comes out as
	// the two UTF-8 bytes c3 a9.
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
		"Track saved!\n"
		"Do you really want to quit? | Any unsaved progress will be lost!\n"
		"Caf\xc3\xa9 |  | exported\n");
}

TEST_F(MessageWindowTest, AReportTooLongForTheScreenKeepsTheWindowAndItsOkOnIt)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	core::stringw report = L"Track exported, but the track check found 40 problems:\n";
	for (int i = 0; i < 40; ++i)
		report += L"Road \"ring\" stands up to 0.7 m out of the ground beside it along 83.0 m from (40, 25): "
				  L"the karts fall off its edge. Select the road and click \"Fit terrain to road\".\n";
	m.show(report);
	const core::recti window = m.getWindow()->getRelativePosition();
	const core::recti ok = child(m, GuiId::MessageOk)->getRelativePosition();
	EXPECT_GE(window.UpperLeftCorner.Y, 0);
	EXPECT_LE(window.LowerRightCorner.Y, 720);
	EXPECT_GE(window.UpperLeftCorner.X, 0);
	EXPECT_LE(window.LowerRightCorner.X, 1280);
	EXPECT_GT(window.getWidth(), 260) << "widened before it is cut";
	EXPECT_LE(ok.LowerRightCorner.Y, window.getHeight()) << "Ok within the window";
	// The slack covers Ok's usual offset: in the plain window it spans 105 to 159, so its centre
	// is 132 while the window's middle is 130.
	EXPECT_NEAR(ok.getCenter().X, window.getWidth() / 2, 3) << "and in its middle";
	EXPECT_NEAR(window.getCenter().X, 640, 1);
}

TEST_F(MessageWindowTest, APathTooLongForALineIsBrokenAfterItsSlashesAndNothingIsLost)
{
	MessageWindow m(device(), core::dimension2du(1280, 720));
	// The finished path has 14 + 12 * 26 + 12 = 338 characters and no space, so wrapping at spaces
	// alone could not break it.
	core::stringw path = L"/home/designer";
	for (int i = 0; i < 12; ++i)
		path += L"/a-folder-with-a-long-name";
	path += L"/heights.png";
	// The second word is 151 letters without a slash, so it has to be broken at some other place.
	struct
	{
		const wchar_t* before;
		core::stringw word;
	} cases[] = {{L"Could not read ", path}, {L"No slash at all: ", core::stringw(L"x") + core::stringw(std::string(150, 'y').c_str())}};
	for (const auto& c : cases)
	{
		const core::stringw message = core::stringw(c.before) + c.word + L"\nTry another file.";
		m.show(message);
		EXPECT_EQ(m.getText(), message);
		// getText() gives the message back as it was passed, while getShownText() holds the added
		// line breaks, so the two are checked separately.
		const core::stringw shown = m.getShownText();
		gui::IGUIElement* text = nullptr;
		for (gui::IGUIElement* e : m.getWindow()->getChildren())
			if (e->getType() == gui::EGUIET_STATIC_TEXT)
				text = e;
		ASSERT_NE(text, nullptr);
		gui::IGUIFont* font = gui()->getSkin()->getFont();
		const s32 width = text->getRelativePosition().getWidth();
		// the engine wraps at spaces: every word left fits the text's box, and the
		// words joined give the message back
		core::stringw joined, line;
		// The loop runs one step past the end to measure and join the last word. The end test
		// stands first in the condition, so shown is not read at that index.
		for (u32 i = 0; i <= shown.size(); ++i)
		{
			if (i == shown.size() || shown[i] == L'\n' || shown[i] == L' ')
			{
				EXPECT_LE(static_cast<s32>(font->getDimension(line.c_str()).Width), width)
					<< core::stringc(line).c_str();
				joined += line;
				line = L"";
			}
			else
				line.append(shown[i]);
		}
		// Spaces and line breaks are left out of both strings. Added breaks therefore make no
		// difference, but a lost, doubled or moved character does.
		core::stringw flat;
		for (u32 i = 0; i < message.size(); ++i)
			if (message[i] != L'\n' && message[i] != L' ')
				flat.append(message[i]);
		EXPECT_EQ(joined, flat);
		if (c.word == path)
		{
			// find() returns -1 when nothing matches, so 0 or more means found.
			EXPECT_GE(shown.find(L"name/\n"), 0) << "broken after a slash: " << core::stringc(shown).c_str();
		}
	}
}
