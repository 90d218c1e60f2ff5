/*
 * Checks picture reading against small files written to a temporary directory, and caption
 * clean-up against a table of strings. The PNG test also watches the process's memory map to prove
 * that no image plugin was loaded. That test has to run first: QtTest runs slots in the order they
 * are declared, and the reading in the next one may load plugins that stay loaded.
 */
#include "common/accessibility.h"
#include "common/pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Pictures and the plain text of captions, the two small helpers every window uses.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void pngIsReadWithoutLoadingImagePlugins();
    void otherPicturesAreReadTheUsualWay();
    void plainTextOfCaptions_data();
    void plainTextOfCaptions();
};

namespace {

// A 2 × 2 PNG: red on the left, blue on the right.
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8AAQv8ZYAwAQ84H+VjtZqAAAAAASUVORK5CYII=");

// Returns an empty path if the file can't be opened or fully written. The QFile closes on return,
// so the bytes are on disk before a caller reads them.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// Shared libraries show up in the memory map with their paths, and Qt keeps its image plugins in a
// directory named imageformats.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

void TestPictures::pngIsReadWithoutLoadingImagePlugins()
{
    QTemporaryDir dir;
    // The upper-case suffix must not send the file to the plugins.
    const QString path = write(dir, QStringLiteral("logo.PNG"), kPng);
    QVERIFY(!path.isEmpty());
    QVERIFY(!imagePluginLoaded());

    const QImage image = Pictures::readImage(path);
    QCOMPARE(image.size(), QSize(2, 2));
    // Opposite corners: swapping x and y, or red and blue, would fail here.
    QCOMPARE(image.pixelColor(0, 1), QColor(Qt::red));
    QCOMPARE(image.pixelColor(1, 0), QColor(Qt::blue));
    QCOMPARE(Pictures::read(path).size(), QSize(2, 2));
    QVERIFY(!Pictures::icon(path).isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestPictures::otherPicturesAreReadTheUsualWay()
{
    QTemporaryDir dir;
    QImage square(3, 3, QImage::Format_RGB32);
    square.fill(Qt::green);
    QVERIFY(square.save(dir.filePath(QStringLiteral("square.bmp")), "BMP"));
    // BMP bytes under a PNG name: the suffix alone must not decide how a file is read.
    QFile::copy(dir.filePath(QStringLiteral("square.bmp")), dir.filePath(QStringLiteral("misnamed.png")));

    for (const char *name : {"square.bmp", "misnamed.png"}) {
        const QImage image = Pictures::readImage(dir.filePath(QString::fromLatin1(name)));
        QCOMPARE(image.size(), QSize(3, 3));
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::green));
    }
    QVERIFY(Pictures::read(dir.filePath(QStringLiteral("missing.png"))).isNull());
    QVERIFY(Pictures::icon(dir.filePath(QStringLiteral("missing.png"))).isNull());
    // Thirty bytes end inside the PNG's header chunk, before any pixel data.
    QVERIFY(Pictures::read(write(dir, QStringLiteral("broken.png"), kPng.left(30))).isNull());
}

void TestPictures::plainTextOfCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    QTest::newRow("shortcut mark") << "&Помощь" << "Помощь";
    QTest::newRow("doubled ampersand") << "Рефлюкс && обструкция" << "Рефлюкс & обструкция";
    // Read from the left, the first two ampersands make one and the third is a shortcut mark that
    // goes.
    QTest::newRow("three in a row") << "a&&&b" << "a&b";
    QTest::newRow("four in a row") << "a&&&&b" << "a&&b";
    QTest::newRow("trailing mark") << "Да&" << "Да";
    QTest::newRow("lines and spaces") << "  ОЧИСТИТЬ\nВСЁ  " << "ОЧИСТИТЬ ВСЁ";
    QTest::newRow("rich text") << "<b>Наш</b> выбор" << "Наш выбор";
}

void TestPictures::plainTextOfCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(Accessibility::plainText(caption), plain);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
