#pragma once
// A widget in a layout that reaches a few pixels beyond its cell on some sides, where the design
// lets it stand over its parent's edges (a layout's margins cannot be negative).

#include <QMargins>
#include <QWidgetItem>

class BeyondEdgesItem : public QWidgetItem
{
public:
    BeyondEdgesItem(QWidget *widget, const QMargins &beyond) : QWidgetItem(widget), m_beyond(beyond) {}

    void setBeyond(const QMargins &beyond) { m_beyond = beyond; }

    // The widget's sizes less what reaches beyond the cell.
    QSize sizeHint() const override { return QWidgetItem::sizeHint().shrunkBy(m_beyond); }
    QSize minimumSize() const override { return QWidgetItem::minimumSize().shrunkBy(m_beyond); }
    QSize maximumSize() const override { return QWidgetItem::maximumSize().shrunkBy(m_beyond); }
    int heightForWidth(int width) const override
    {
        const int height = QWidgetItem::heightForWidth(width + m_beyond.left() + m_beyond.right());
        return height < 0 ? height : height - m_beyond.top() - m_beyond.bottom();
    }
    void setGeometry(const QRect &rect) override { widget()->setGeometry(rect.marginsAdded(m_beyond)); }

private:
    QMargins m_beyond;
};
