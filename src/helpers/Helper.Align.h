#pragma once
// The docking rules the screens are drawn with: a control aligned to an edge
// of its parent takes that edge's full length (top and bottom first, ordered
// by their position, then left and right, then the rest), keeps its outer
// margins, and the parent keeps its padding (its contents margins). A control
// docked while it still sits at its edge's origin goes after the controls
// already docked at that edge, so docking in code order stacks in that order
// (top to bottom, left to right, and inwards from the bottom and right edges).
// Showing or hiding a docked control lays its parent out again. Also the
// small per-control values screens rely on: Tag, TagString and hit testing.
#include <QMargins>
#include <QString>

#include <functional>

class QObject;
class QWidget;

enum class TAlignLayout { None, Top, Bottom, Left, Right, Client, Center };

// Stores the alignment and lays the parent's aligned children out again;
// from then on every resize of the parent does it too.
void SetAlign(QWidget *AControl, TAlignLayout AAlign);
TAlignLayout AlignOf(const QWidget *AControl);
// Outer margins of a control (room kept free around it when aligned).
void SetMargins(QWidget *AControl, const QMargins &AMargins);
QMargins MarginsOf(const QWidget *AControl);
// Inner padding of a container: its contents margins.
void SetPadding(QWidget *AControl, const QMargins &APadding);
QMargins PaddingOf(const QWidget *AControl);
// Where a top-aligned control goes among its siblings (its requested
// position; without one, where it currently is).
void SetAlignOrder(QWidget *AControl, double AOrder);
// Lays out the aligned visible children of AParent.
void RealignChildren(QWidget *AParent);
// Runs AAction after every size change of AWidget (a viewport whose room
// decides what goes where), for as long as AWidget lives.
void OnResize(QWidget *AWidget, std::function<void()> AAction);

int TagOf(const QObject *AObject);
void SetTag(QObject *AObject, int ATag);
QString TagStringOf(const QObject *AObject);
void SetTagString(QObject *AObject, const QString &ATagString);
// A control without hit testing lets the mouse through to what lies under it.
bool HitTestOf(const QWidget *AControl);
void SetHitTest(QWidget *AControl, bool AValue);
