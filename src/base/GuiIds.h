#ifndef VTE_BASE_GUIIDS_H
#define VTE_BASE_GUIIDS_H

#include <irrlicht.h>

//! Every GUI element that reports an event has a fixed ID; the Editor routes by
//! it. Elements that report nothing have NoId. The ranges are part of the
//! design: a page of thumbnails takes the IDs after its first one.
namespace GuiId
{
const irr::s32 NoId = -1;

// the tool bar; the IDs are not the display order (Undo is 5, Redo 4)
const irr::s32 New = 0;
const irr::s32 Open = 1;
const irr::s32 Save = 2;
const irr::s32 Export = 3;
const irr::s32 Redo = 4;
const irr::s32 Undo = 5;
const irr::s32 CameraMode = 6;
const irr::s32 RestoreCamera = 7;
const irr::s32 Select = 8;
const irr::s32 Move = 9;
const irr::s32 Rotate = 10;
const irr::s32 Scale = 11;
const irr::s32 Delete = 12;
const irr::s32 SelectDriveLine = 13;
const irr::s32 HideTerrain = 14;
const irr::s32 TryTrack = 15;
const irr::s32 Music = 16;
const irr::s32 Quit = 17;

// the tool box: its outer window, then the four panel windows, whose tab
// buttons carry the same IDs as the windows they show
const irr::s32 ToolBoxWindow = 100;
const irr::s32 TerrainTab = 101;
const irr::s32 ObjectsTab = 102;
const irr::s32 RoadTab = 103;
const irr::s32 ExtraTab = 104;

// the terrain panel
const irr::s32 RadiusBar = 200;
const irr::s32 IntensityBar = 201;
const irr::s32 Edge1 = 202;
const irr::s32 Edge2 = 203;
const irr::s32 Edge3 = 204;
const irr::s32 Ground1 = 205; // to Ground1 + 3
const irr::s32 Ground4 = 208;
const irr::s32 MinCheck = 209;
const irr::s32 MaxCheck = 210;
const irr::s32 MinBox = 211;
const irr::s32 MaxBox = 212;
const irr::s32 Spade = 213;
const irr::s32 SoftBrush = 214;
const irr::s32 HardBrush = 215;
const irr::s32 BrightnessBrush = 216;
const irr::s32 Vary1 = 217; // to Vary1 + 3
const irr::s32 Vary4 = 220;
const irr::s32 SkyUp = 221; // up, down, left, right, front, back
const irr::s32 SkyBack = 226;
// brush modes beyond the height and paint modes
const irr::s32 SmoothBrush = 227;
const irr::s32 FlattenBrush = 228;

// the objects panel; its thumbnails take ObjectsFirstThumb to
// ObjectsFirstThumb + pageSize - 1, then come the two paging buttons
const irr::s32 ObjectSearch = 300;
const irr::s32 ObjectCategory = 301;
const irr::s32 ObjectsFirstThumb = 302;
inline irr::s32 objectsPrevious(irr::s32 pageSize) { return 302 + pageSize; }
inline irr::s32 objectsNext(irr::s32 pageSize) { return 303 + pageSize; }

// the road panel
const irr::s32 AddPoint = 400;
const irr::s32 InsertPoint = 401;
const irr::s32 FinishPoints = 402;
const irr::s32 CrossSection = 403;
const irr::s32 AttachToDriveLine = 404;
const irr::s32 RoadList = 405;
const irr::s32 CreateRoad = 406;
const irr::s32 WidthBar = 407;
const irr::s32 DetailBar = 408;
const irr::s32 RoadTexture = 409;
const irr::s32 RepeatUBar = 410;
const irr::s32 RepeatVBar = 411;
const irr::s32 OffsetUBar = 412;
const irr::s32 OffsetVBar = 413;
const irr::s32 Checkline = 414;
const irr::s32 ClosedRoad = 415;
const irr::s32 SwapUV = 416;
const irr::s32 RoadName = 417;
// fits the terrain to the active road
const irr::s32 FitTerrain = 418;

// the new-track dialog
const irr::s32 CreateTrack = 500;
const irr::s32 CancelNewTrack = 501;

// the extra panel's items: banana, gift box, small and big nitro
const irr::s32 Banana = 510;
const irr::s32 GiftBox = 511;
const irr::s32 SmallNitro = 512;
const irr::s32 BigNitro = 513;

// the extra panel's terrain pictures
const irr::s32 ImportHeights = 520;
const irr::s32 ExportHeights = 521;
const irr::s32 ImportPaint = 522;
const irr::s32 ExportPaint = 523;
// their file dialogs
const irr::s32 ImportHeightsDialog = 524;
const irr::s32 ImportPaintDialog = 525;

// the extra panel's track check
const irr::s32 CheckTrack = 530;

// the extra panel's scatter block: lines the active road with the chosen object
const irr::s32 ScatterAlongRoad = 540;
const irr::s32 ScatterSpacing = 541;
const irr::s32 ScatterBothSides = 542;

// the welcome screen
const irr::s32 OpenSelected = 550;
const irr::s32 WelcomeOpen = 551;
const irr::s32 WelcomeNew = 552;

// the message window
const irr::s32 MessageOk = 590;
const irr::s32 MessageCancel = 591;

// the texture selector; its thumbnails take TexturesFirstThumb to
// TexturesFirstThumb + pageSize - 1, never the cross-section editor's numbers. Its window reports nothing the editor
// routes, so sharing the New button's number is harmless.
const irr::s32 TexturesWindow = 0;
const irr::s32 TextureSearch = 600;
const irr::s32 TexturesPrevious = 601;
const irr::s32 TexturesNext = 602;
const irr::s32 TexturesCancel = 603;
const irr::s32 TexturesFirstThumb = 604;

// the cross-section editor
const irr::s32 GridCycle = 700;
const irr::s32 GridDenser = 701;
const irr::s32 GridSparser = 702;
const irr::s32 AddFourPoints = 703;
const irr::s32 RemoveFourPoints = 704;
const irr::s32 Symmetry = 705;
const irr::s32 CrossSectionSave = 706;
const irr::s32 CrossSectionCancel = 707;

// the music file dialog
const irr::s32 MusicDialog = 1234;
// the game's executable file dialog, beyond every panel's range: the objects
// panel's thumbnails take the numbers up to the road panel's
const irr::s32 GameExeDialog = 1235;
} // namespace GuiId

#endif
