/*
 * Supplies the interfaces through which Qt describes three kinds of object to assistive
 * technology. Once installed, the factory is called by Qt with a class name and an object, and
 * picks the interface from the name alone.
 */
#include "accessible_factory.h"

#include "announcer.h"
#include "mainfrm.h"
#include "result_box.h"
#include "result_box_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// The announcer, a notification whose text is the announcement.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Read from the announcer at each query rather than stored here, so one interface serves
        // later announcements too; other kinds of text are empty.
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// The casts rest on the key, which Qt takes from the object's own class or a base. Null leaves the
// object to other factories.
QAccessibleInterface* accessibleInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("Mainfrm")) {
        return new QAccessibleWidget(static_cast<Mainfrm*>(object), QAccessible::Window);
    }
    if (key == QLatin1String("ResultBox")) {
        return new ResultBoxAccessible(static_cast<ResultBox*>(object));
    }
    if (key == QLatin1String("Announcer")) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(accessibleInterface);
}
