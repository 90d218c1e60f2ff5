#pragma once
// Finds a window's control by its object name; a test without it cannot go on.

#include <QWidget>

template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
