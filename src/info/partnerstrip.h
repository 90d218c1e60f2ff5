#pragma once
// The partner strip: a narrow borderless window with the eleven partners' logos and the
// "Наш выбор!" button. Its position and width are driven by PartnerStripDriver; the logos widen
// and narrow with the strip.

#include <QList>
#include <QRect>
#include <QWidget>

class ClickLabel;
class QPushButton;

class PartnerStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 178;
    static constexpr int ClientHeight = 541;
    static constexpr int Border = 1;

    explicit PartnerStrip(QWidget *parent = nullptr);

signals:
    // The "Наш выбор!" button: the partners window is to be shown.
    void partnersRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Logo {
        ClickLabel *image;
        QRect design; // inside the window, border included
    };
    void relayout();

    QList<Logo> m_logos;
    QPushButton *m_partnersButton = nullptr;
};
