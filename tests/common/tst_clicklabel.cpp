#include "common/clicklabel.h"
#include "common/fonts.h"

#include <QSignalSpy>
#include <QtTest>

class TestClickLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerDesignFonts(); }
    void drawsItsTextAsAPlainLabel_data();
    void drawsItsTextAsAPlainLabel();
};

void TestClickLabel::drawsItsTextAsAPlainLabel_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");
    QTest::newRow("heading, centred in a taller box") << Fonts::tahoma(15, true) << int(Qt::AlignLeft | Qt::AlignVCenter)
                                                    << false << QStringLiteral("  L - Уровень диагностики  ");
    QTest::newRow("banner, wrapped from the top") << Fonts::tahoma(11) << int(Qt::AlignLeft | Qt::AlignTop) << true
                                                  << QStringLiteral("Ассоциация флебологов России: клинические рекомендации и новости флебологии");
}

// A clickable label takes the keyboard focus, and still looks like the plain labels beside it,
// focused or not (but for its focus frame at the edges), and asks for the same room: the main
// window's headings are placed by the size they ask for.
void TestClickLabel::drawsItsTextAsAPlainLabel()
{
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(bool, wrap);
    QFETCH(QString, text);
    QWidget window;
    window.resize(500, 120);
    QLabel plain(text, &window);
    ClickLabel clickable(text, &window);
    for (QLabel *label : std::initializer_list<QLabel *>{&plain, &clickable}) {
        label->setFont(font);
        label->setAlignment(Qt::Alignment(alignment));
        label->setWordWrap(wrap);
    }
    plain.setGeometry(0, 0, 240, 50);
    clickable.setGeometry(250, 0, 240, 50);
    QSignalSpy clicks(&clickable, &ClickLabel::clicked);
    QCOMPARE(clickable.focusPolicy(), Qt::TabFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(clickable.sizeHint(), plain.sizeHint());
    QCOMPARE(clickable.grab().toImage(), plain.grab().toImage());

    window.activateWindow();
    clickable.setFocus();
    QTRY_VERIFY(clickable.hasFocus());
    const QRect inside = clickable.rect().adjusted(3, 3, -3, -3);
    QCOMPARE(clickable.grab().toImage().copy(inside), plain.grab().toImage().copy(inside));
    QTest::keyClick(&clickable, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
