#include "helpwindow.h"

#include "common/beyondedgesitem.h"
#include "common/colours.h"
#include "common/fonts.h"
#include "common/looks.h"
#include "common/scaling.h"
#include "common/wrappingtext.h"
#include "helptopics.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
const QColor Maroon(128, 0, 0);

// The design of a group: its frame in the window and the width of its texts. The frames stand a
// little over the window's left and top edges.
struct GroupDesign {
    QRect frame;
    int textWidth;
};
const GroupDesign Groups[2] = {
    {QRect(-2, -1, 955, 530), 940},
    {QRect(-2, 531, 955, 144), 937},
};
constexpr int TopicLeft = 10;
constexpr int WindowWidth = 955;

// A group of topics, placed from the frame's top left corner as the design measures them rather
// than below the frame's caption.
class TopicGroup : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void changeEvent(QEvent *event) override
    {
        QGroupBox::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            setContentsMargins(QMargins());
    }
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
    : CentredDialog(QStringLiteral("helpWindow"), QStringLiteral("Справка по программе Ormeta"), {}, parent)
{
    setModal(true);

    auto *groups = new QVBoxLayout(this);
    groups->setSizeConstraint(QLayout::SetFixedSize);
    groups->setSpacing(0);
    const QList<HelpTopics::Topic> &topics = HelpTopics::all();
    for (int g = 0; g < 2; ++g) {
        const GroupDesign &design = Groups[g];
        auto *box = new TopicGroup(HelpTopics::groupCaption(g), this);
        box->setObjectName(QStringLiteral("group.%1").arg(g + 1));
        box->setFont(Fonts::tahoma(11, true));
        Looks::fillBackground(box, box->palette().color(QPalette::ToolTipBase));
        Looks::setTextColour(box, Qt::black);
        box->setContentsMargins(QMargins());

        // The caption again, larger and in maroon, over the frame's top left corner; its
        // background hides the frame's own caption.
        QLabel *caption = Looks::label(box, QStringLiteral("group.%1.caption").arg(g + 1), HelpTopics::groupCaption(g),
                                       Fonts::tahoma(12, true), Maroon);
        caption->setAutoFillBackground(true);

        // Each topic: its heading, and below it its text, at least as high as designed.
        auto *column = new QVBoxLayout(box);
        column->setSpacing(0);
        int previousBottom = -1;
        for (int i = 0; i < topics.size(); ++i) {
            const HelpTopics::Topic &t = topics.at(i);
            if (t.group != g)
                continue;
            if (previousBottom >= 0)
                Scaling::addGap(column, t.headingTop - previousBottom, this);
            QLabel *heading = Looks::label(box, QStringLiteral("topic.%1.heading").arg(i + 1), t.heading,
                                           Fonts::tahoma(11, true), Colours::Navy);
            heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            auto *text = new WrapLabel(t.text, box);
            text->setObjectName(QStringLiteral("topic.%1.text").arg(i + 1));
            text->setFont(Fonts::tahoma(11));
            column->addWidget(heading);
            column->addWidget(text);
            Scaling::keepLengths(this, [heading, text, t](const Scaling::Lengths &px) {
                heading->setMinimumHeight(px(t.textTop - t.headingTop));
                text->setMinimumHeight(px(t.textHeight));
            });
            previousBottom = t.textTop + t.textHeight;
        }
        const int firstHeading = [&] {
            for (const HelpTopics::Topic &t : topics)
                if (t.group == g)
                    return t.headingTop;
            return 0;
        }();

        if (g > 0)
            Scaling::addGap(groups, design.frame.top() - Groups[g - 1].frame.bottom() - 1, this);
        auto *item = new BeyondEdgesItem(box, QMargins());
        groups->addItem(item);
        Scaling::keepLengths(this, [box, caption, column, item, design, firstHeading,
                                    previousBottom](const Scaling::Lengths &px) {
            box->setMinimumWidth(px(design.frame.width()));
            item->setBeyond(px(QMargins(-std::min(0, design.frame.left()), -std::min(0, design.frame.top()), 0, 0)));
            // the first heading below the frame's top line, where the style draws it lower
            column->setContentsMargins(px(TopicLeft), std::max(px(firstHeading), Looks::groupInsideTop(box)),
                                       px(design.frame.width() - TopicLeft - design.textWidth),
                                       px(std::max(0, design.frame.height() - previousBottom)));
            caption->adjustSize();
            const QRect title = titlePlace(box);
            caption->setContentsMargins(std::max(0, px(8) - title.left()), 0, 0, 0);
            caption->adjustSize();
            // the box's top edge may lie above the window's: the caption stays whole within the window
            caption->move(title.left(), title.top() + px(std::max(0, -design.frame.top())));
            caption->raise();
        });
    }
    Scaling::keepLengths(this, [groups](const Scaling::Lengths &px) {
        groups->setContentsMargins(0, 0, px(WindowWidth - Groups[0].frame.right() - 1), 0);
    });

    if (Scaling::applyFontRule(this, Scaling::RuleB) != 100)
        Scaling::centreOnScreen(this);
}
