#include "desktopsetup.h"

#include "common/fonts.h"
#include "common/pictures.h"
#include "common/scaling.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

namespace {

// Gives every widget that is about to show its tool tip the program's duration, unless it has one.
class ToolTipDurationFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->toolTipDuration() < 0)
                w->setToolTipDuration(DesktopSetup::ToolTipDurationMs);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
    // OK before "Отмена", as the dialogs are designed, on every desktop.
    if (hint == SH_DialogButtonLayout)
        return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: {
        if (!widget)
            return size;
        // At the window's scale, rounded down; never filling its row, so that the boxes of a
        // list of rows keep a clear line between them.
        const int scaled = size * Scaling::percentOf(widget->window()) / 100;
        return widget->height() > 0 ? std::min(scaled, std::max(size / 2, widget->height() - 3)) : scaled;
    }
    default:
        return size;
    }
}

namespace DesktopSetup {

bool loadToolkitTranslation()
{
    auto *app = QCoreApplication::instance();
    if (!app || app->findChild<QTranslator *>(QStringLiteral("toolkitTranslation"), Qt::FindDirectChildrenOnly))
        return app != nullptr;
    auto *translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("toolkitTranslation"));
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void installToolTipTiming()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (!dynamic_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    const QString filterName = QStringLiteral("toolTipDuration");
    if (!app->findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly)) {
        auto *filter = new ToolTipDurationFilter(app);
        filter->setObjectName(filterName);
        app->installEventFilter(filter);
    }
}

QString desktopId()
{
    return QStringLiteral(ORMETA_APP_ID);
}

void identifyProgram()
{
    QGuiApplication::setDesktopFileName(desktopId());
}

void giveWindowsTheIcon()
{
    // Pictures of every size the desktop asks for: an icon made from the drawing would load every
    // image plugin only to find one that reads SVG. They are compiled in with straight (not
    // premultiplied) transparency, the form X11 takes them in, and kept so: each window is handed
    // them without a conversion.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(Pictures::readImage(QStringLiteral(":/desktop/icons/ormeta-%1.png").arg(size)),
                                          Qt::NoFormatConversion));
    QGuiApplication::setWindowIcon(icon);
}

void prepareApplication()
{
    identifyProgram();
    Fonts::registerDesignFonts();
    loadToolkitTranslation();
    installToolTipTiming();
}

} // namespace DesktopSetup
