/*
 * Converts spline kinds to file tokens and back; the match is exact, so "tcr" reads as Bezier.
 */
#include "roads/SplineKind.h"

const wchar_t* splineToken(SplineKind kind)
{
	return kind == SplineKind::CatmullRom ? L"TCR" : L"Bezier";
}

SplineKind splineKindOf(const irr::core::stringw& token)
{
	return token == L"TCR" ? SplineKind::CatmullRom : SplineKind::Bezier;
}
