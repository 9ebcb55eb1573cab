/*
 * Pushes and pops Qt's override-cursor stack, so instances can nest.
 */
#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

BusyCursor::BusyCursor() {
    // Null under a plain QCoreApplication or none: no cursor to set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_active = true;
    }
}

BusyCursor::~BusyCursor() {
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}
