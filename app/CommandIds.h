#pragma once
// Command identifiers of every menu item, toolbar button and accelerator.
// The numbers are the program's own and stay stable: recent-file entries and
// tests refer to them.

namespace ond::cmd {

// File
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FileMru1 = 57616; // 57616..57631, the first four used
constexpr int FileMruLast = 57631;
constexpr int AppExit = 57665;
constexpr int AppAbout = 57664;

// Tools (the document's tool mode)
constexpr int ToolPointExciter = 32803;
constexpr int ToolExcitersOnLine = 32810;
constexpr int ToolLineExciter = 32802;
constexpr int ToolSegmentExciter = 32851;
constexpr int ToolNGonExciter = 32843;
constexpr int ToolPointObserver = 32801;
constexpr int ToolSegmentObserver = 32800;
constexpr int ToolHalfCircleScreen = 32837;
constexpr int Tool2DObserver = 32830;
constexpr int Tool3DObserver = 32824;
constexpr int ToolSelect = 32797;
constexpr int ToolPan = 32847;
constexpr int ToolZoom = 32823;

// Edit
constexpr int EditCopyPicture = 32819;
constexpr int EditDelete = 32811;
constexpr int EditSelectAll = 32820;
constexpr int EditProperties = 32821;
constexpr int EditSettings = 32799;
constexpr int GlobalOptions = 32794;

// Animation
constexpr int RunForward = 32804;
constexpr int Stop = 32805;
constexpr int RunBackward = 32806;

// Display modes
constexpr int DisplayState = 32807;
constexpr int DisplayAmplitude = 32838;
constexpr int DisplayIntensity = 32808;
constexpr int DisplayPhase = 32809;
constexpr int DisplayPhasorDiagram = 32880; // point windows only

// Main frame
constexpr int UpdateFps = 32840;

// Window menu, back to the start, help
constexpr int WindowCascade = 32950;
constexpr int WindowTile = 32951;
constexpr int WindowCloseObservers = 32952;
constexpr int ViewHome = 32953;
constexpr int HelpQuickGuide = 32954;

// History, pictures and animations, example scenes
constexpr int EditUndo = 32901;
constexpr int EditRedo = 32902;
constexpr int ExportPicture = 32903;
constexpr int ExportAnimation = 32904;
constexpr int FileExample1 = 32910; // 32910..32919, one per shipped example scene
constexpr int FileExampleLast = 32919;

// Tool command id for a tool mode value (0..12), and back (-1 if none).
int ToolCommand(int toolMode);
int ToolModeOf(int commandId);

} // namespace ond::cmd
