#pragma once
// What every window of the program expects of the application: Qt's own texts in Russian, the
// design's fonts and the tool-tip timing. The program, its tools and the tests call it once after
// the application object exists.

#include <QProxyStyle>

namespace DesktopSetup {

// The name the program gives itself (QCoreApplication::applicationName); the desktop sees it as the
// class of the program's windows (X11's WM_CLASS), which the desktop entry names (StartupWMClass).
// It also names the user's data folder: ~/.local/share/ormeta, on Windows %APPDATA%\Ormeta.
#ifdef Q_OS_WIN
inline constexpr char ProgramName[] = "Ormeta";
#else
inline constexpr char ProgramName[] = "ormeta";
#endif

// How long a tool tip stays on screen, in every window.
inline constexpr int ToolTipDurationMs = 25000;

// Loads Qt's Russian translation (standard buttons, context menus, input dialogs) from Qt's
// translations folder; returns whether it was found.
bool loadToolkitTranslation();

// Makes tool tips of the whole application appear without delay and stay ToolTipDurationMs,
// unless a widget asks for its own duration, through the program's style (ProgramStyle). Safe to
// call more than once.
void installToolTipTiming();

// The name of the desktop entry (its desktop id), by which the desktop finds the program's entry,
// icon and name for its windows.
QString desktopId();

// Tells the desktop which desktop entry the program's windows belong to.
void identifyProgram();

// Gives every window of the program, those there and those to come, the program's icon in all its
// sizes (16 to 256 pixels). The window system is handed every size of it, under X11 some 360 KB
// sent to the server: the start does it once the main window has painted (createWindows()).
void giveWindowsTheIcon();

// The desktop entry, the design's fonts, Qt's Russian texts and the tool tips' timing.
void prepareApplication();

// Gives a window whose size the user cannot change the frame of one: on Windows the thin dialog
// frame, with no sizing cursors at its edges (Qt::MSWindowsFixedSizeDialogHint); elsewhere the
// window's fixed size tells the desktop. Called where the program makes its windows.
template <class Window>
Window *withFixedFrame(Window *window)
{
    window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    return window;
}

} // namespace DesktopSetup

// The platform's look with the program's timing and scale: tool tips show at once, the boxes of
// check boxes and radio buttons grow and shrink with their window (Scaling::scaleTree) as their
// captions do, and a dialog's OK stands before its "Отмена" on every desktop.
class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
