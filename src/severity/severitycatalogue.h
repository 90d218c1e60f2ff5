#pragma once
// The controls of the severity window as data. The scores are read from the captions, so the
// captions are part of the rules: a radio button's caption begins with its score digit, a check
// box's caption ends with its segment weight ("5" standing for one half).

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace Severity {

enum class Kind { Radio, Check };

struct Option {
    QString name;    // objectName of the radio button or check box: "<group>.<score>" for a radio button
    QString caption;
    int left = 10;   // left edge inside its group, design size
};

struct Group {
    QString name;    // objectName of the group box
    QString caption;
    QString hint;
    Kind kind = Kind::Radio;
    QRect geometry;  // in the window's client area, design size
    int captionPx = 15; // Tahoma pixel height of the group's caption
    int optionPx = 12;  // Tahoma pixel height of its options
    QList<Option> options; // top to bottom, in child order
};

inline const QString RefluxGroup = QStringLiteral("reflux");
inline const QString ObstructionGroup = QStringLiteral("obstruction");
inline const QString DisabilityGroup = QStringLiteral("disability");
// The calf muscle vein boxes of the reflux group, never ticked together.
inline const QString SingleCalfVein = QStringLiteral("reflux.singleCalfMuscleVein");
inline const QString MultipleCalfVeins = QStringLiteral("reflux.calfMuscleVeins");

// The thirteen groups in the window's reading order (left to right, top to bottom).
const QList<Group> &groups();
// The group of that name, or nullptr.
const Group *group(const QString &name);
// The group that holds the option of that name, or nullptr.
const Group *groupOf(const QString &optionName);
// The ten severity groups in the order they are summed.
const QStringList &severityGroupNames();

} // namespace Severity
