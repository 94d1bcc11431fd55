// The objectNames of the windows' controls, by role: the one table the tests reach controls by.
#pragma once

namespace tarvelo::test {

// The main window, MainWindow.
namespace form1 {
inline constexpr const char* kShowGrid = "Check1";
inline constexpr const char* kScaleCaption = "Label3";
inline constexpr const char* kScaleUnitsSpin = "SpinButton2";
inline constexpr const char* kScaleUnits = "Label2";
inline constexpr const char* kRatioColon = "Label13";
inline constexpr const char* kScaleCm = "Label1";
inline constexpr const char* kScaleCmSpin = "SpinButton1";
inline constexpr const char* kX1Caption = "Label9";
inline constexpr const char* kY2Caption = "Label12";
inline constexpr const char* kX1 = "Text1";
inline constexpr const char* kY1 = "Text2";
inline constexpr const char* kX2 = "Text3";
inline constexpr const char* kY2 = "Text4";
inline constexpr const char* kDraw = "Command2";
inline constexpr const char* kKeyIn = "Command6";
inline constexpr const char* kReset = "Command3";
inline constexpr const char* kAccuracy = "Command4";
inline constexpr const char* kFindGradient = "Command5";
inline constexpr const char* kFindEquation = "Command1";
inline constexpr const char* kXAxis = "Line1";
inline constexpr const char* kYAxis = "Line2";
// Not controls: the plotting area as a screen reader reads it, and the picture commands' note.
inline constexpr const char* kPlot = "Plot";
inline constexpr const char* kPictureNote = "PictureNote";
}  // namespace form1

// The accuracy window, AccuracyWindow: the options for 0 to 3 decimal places are Option1 to
// Option4.
namespace form2 {
inline constexpr const char* kPrompt = "Label1";
inline constexpr const char* kOk = "Command1";
inline constexpr const char* kDecimalPlaces = "Label2";
inline constexpr const char* kDigits = "Text1";
inline constexpr const char* kOptions[] = {"Option1", "Option2", "Option3", "Option4"};
}  // namespace form2

// The equation window, EquationWindow.
namespace form3 {
inline constexpr const char* kEquation = "Label6";
inline constexpr const char* kSign = "Label5";
inline constexpr const char* kGradientPart = "Label2";
inline constexpr const char* kInterceptPart = "Label4";
}  // namespace form3

// The gradient window, GradientWindow.
namespace form4 {
inline constexpr const char* kGradient = "Label1";
}  // namespace form4

// The key-in window, KeyInWindow.
namespace form5 {
inline constexpr const char* kX1 = "Text1";
inline constexpr const char* kY1 = "Text2";
inline constexpr const char* kX2 = "Text3";
inline constexpr const char* kY2 = "Text4";
inline constexpr const char* kSetPoint1 = "Command1";
inline constexpr const char* kSetPoint2 = "Command2";
inline constexpr const char* kDone = "Command3";
}  // namespace form5

// The start-up window, StartupWindow.
namespace aboutBox {
inline constexpr const char* kTitle = "Label2";
inline constexpr const char* kContact = "Label5";
inline constexpr const char* kWebLink = "Label7";
inline constexpr const char* kFreeware = "Label3";
inline constexpr const char* kThanks = "Label4";
inline constexpr const char* kStart = "Command1";
inline constexpr const char* kCountdown = "Label1";
inline constexpr const char* kTimer = "Timer1";
}  // namespace aboutBox

}  // namespace tarvelo::test
