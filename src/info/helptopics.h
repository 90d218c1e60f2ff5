#pragma once
// The user help: two groups of topics, each a heading and its text.

#include <QList>
#include <QString>

namespace HelpTopics {

struct Topic {
    int group;      // 0: the CEAP coder, 1: the severity scoring
    int headingTop; // inside the group's frame
    int textTop;
    int textHeight;
    QString heading;
    QString text;
};

const QList<Topic> &all();
QString groupCaption(int group);

} // namespace HelpTopics
