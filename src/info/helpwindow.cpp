#include "helpwindow.h"

#include "helptopics.h"
#include "common/fonts.h"
#include "common/scaling.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);

struct GroupPlace {
    QRect frame;
    int textWidth;
};
const GroupPlace Groups[2] = {
    {QRect(-2, -1, 955, 530), 940},
    {QRect(-2, 531, 955, 144), 937},
};
// Where the style draws the group's own caption, so that the larger one covers it.
QRect titlePlace(QGroupBox *box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    QRect r = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    r.moveTop(std::max(0, r.top() - 1));
    return r;
}
} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Справка по программе Ormeta"));
    setFont(Fonts::tahoma(11));
    setModal(true);

    QGroupBox *boxes[2] = {};
    QLabel *captions[2] = {};
    for (int g = 0; g < 2; ++g) {
        auto *box = new QGroupBox(HelpTopics::groupCaption(g), this);
        box->setObjectName(QStringLiteral("group.%1").arg(g + 1));
        box->setFont(Fonts::tahoma(11, true));
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
        pal.setColor(QPalette::WindowText, Qt::black);
        box->setPalette(pal);
        box->setAutoFillBackground(true);
        box->setGeometry(Groups[g].frame);
        boxes[g] = box;

        // The caption again, larger and in maroon, over the frame's top left corner.
        auto *caption = new QLabel(HelpTopics::groupCaption(g), box);
        caption->setObjectName(QStringLiteral("group.%1.caption").arg(g + 1));
        caption->setFont(Fonts::tahoma(12, true));
        QPalette cp = caption->palette();
        cp.setColor(QPalette::WindowText, Maroon);
        caption->setPalette(cp);
        caption->setAutoFillBackground(true);
        // Its background hides the frame's own caption; the text stands a little right of the corner.
        const QRect title = titlePlace(box);
        caption->setContentsMargins(std::max(0, 8 - title.left()), 0, 0, 0);
        caption->adjustSize();
        // the box's top edge may lie above the window's: the caption stays whole within the window
        caption->move(title.left(), title.top() + std::max(0, -box->y()));
        captions[g] = caption;
    }

    const QList<HelpTopics::Topic> &topics = HelpTopics::all();
    for (int i = 0; i < topics.size(); ++i) {
        const HelpTopics::Topic &t = topics.at(i);
        QGroupBox *box = boxes[t.group];
        const int left = i == topics.size() - 1 ? 9 : 10;

        auto *heading = new QLabel(t.heading, box);
        heading->setObjectName(QStringLiteral("topic.%1.heading").arg(i + 1));
        heading->setFont(Fonts::tahoma(11, true));
        QPalette hp = heading->palette();
        hp.setColor(QPalette::WindowText, Navy);
        heading->setPalette(hp);
        heading->adjustSize();
        heading->move(left, t.headingTop);

        auto *text = new QLabel(t.text, box);
        text->setObjectName(QStringLiteral("topic.%1.text").arg(i + 1));
        text->setFont(Fonts::tahoma(11));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setGeometry(left, t.textTop, Groups[t.group].textWidth, t.textHeight);
    }
    for (QLabel *caption : captions)
        caption->raise();

    setFixedSize(955, 675);
    if (Scaling::applyRule(this, Scaling::RuleB) != 100)
        Scaling::centreOnScreen(this);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Scaling::centreOnScreen(this);
}
