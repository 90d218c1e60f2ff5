/*
 * Keeps the state the window reads. The constructor enables the items and takes their captions
 * from the catalogue; selectTab and switchLeg store their argument and emit changed() even when
 * the value is the same as before.
 */
#include "ceapmodel.h"

// placeholder, implemented next
CeapModel::CeapModel(QObject *parent) : QObject(parent) { m_enabled.fill(true); for (int i = 0; i < Ceap::ItemCount; ++i) m_caption[i] = Ceap::items()[i].caption; }
void CeapModel::setDateSource(std::function<QString()> s) { m_date = std::move(s); }
void CeapModel::click(int) {}
void CeapModel::clickAutoA() {}
void CeapModel::selectTab(int t) { m_currentTab = t; emit changed(); }
void CeapModel::switchLeg(Leg l) { m_leg = l; emit changed(); }
void CeapModel::copyRightToLeft() {}
void CeapModel::copyLeftToRight() {}
void CeapModel::clearRight() {}
void CeapModel::clearLeft() {}
void CeapModel::clearAll() {}
void CeapModel::setCEAPIn(const QString &) {}
void CeapModel::LoadCheckedComp(const QString &) {}
void CeapModel::CEAPFormer() {}
