/*
 * Pins the link between spline kinds and the tokens written for them, first through the two
 * conversion functions and then through real spline nodes and their records.
 */
#include "RoadScene.h"

#include "roads/Bezier.h"
#include "roads/CatmullRom.h"
#include "roads/SplineKind.h"

#include <gtest/gtest.h>

using namespace irr;

TEST(SplineKind, TheFilesTokensNameTheKindsAndAnyOtherReadsAsBezier)
{
	EXPECT_STREQ(splineToken(SplineKind::Bezier), L"Bezier");
	EXPECT_STREQ(splineToken(SplineKind::CatmullRom), L"TCR");
	// Matching is exact: "tcr" differs from "TCR" only in case and still falls back to Bezier, as
	// the empty token does.
	const struct
	{
		const wchar_t* token;
		SplineKind kind;
	} cases[] = {
		{L"TCR", SplineKind::CatmullRom},
		{L"Bezier", SplineKind::Bezier},
		{L"", SplineKind::Bezier},
		{L"tcr", SplineKind::Bezier},
		{L"Catmull-Rom", SplineKind::Bezier},
	};
	for (const auto& c : cases)
		EXPECT_EQ(splineKindOf(c.token), c.kind) << core::stringc(c.token).c_str();
}

TEST(SplineKind, EachSplineCarriesItsKindAndWritesItsToken)
{
	RoadScene scene;
	Bezier* bezier = new Bezier(scene.root(), scene.scene(), 0);
	CatmullRom* tcr = new CatmullRom(scene.root(), scene.scene(), 0);
	EXPECT_EQ(bezier->getKind(), SplineKind::Bezier);
	EXPECT_EQ(tcr->getKind(), SplineKind::CatmullRom);
	EXPECT_EQ(bezier->record().type, L"Bezier");
	EXPECT_EQ(tcr->record().type, L"TCR");
	// Gives up only the creator's reference; the parent node keeps its own.
	bezier->drop();
	tcr->drop();
}
