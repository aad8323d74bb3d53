/*
 * Maps each category key to a window factory and its class name, in one table shared by all the
 * functions. Registration refuses a repeated key, while lookups answer an unknown one with an
 * empty factory or string.
 */
#include "shell/ShapeWindowRegistry.h"

#include <map>

#include "shapewindow/ShapeKindDesign.h"
#include "shell/dialogs/ShapeCatalogue.h"

namespace ShapeWindowRegistry {
namespace {
struct Entry {
    Factory factory;
    QString windowClass;
};
std::map<QString, Entry>& Table() {
    // Built at first use, so it exists even for a registration made during static initialisation.
    static std::map<QString, Entry> table;
    return table;
}
} // namespace

void Register(const QString& key, Factory factory, const QString& windowClass) {
    // A key already present keeps its entry, which lets the error name both window classes.
    const auto [it, added] = Table().try_emplace(key, Entry{std::move(factory), windowClass});
    if (!added)
        throw ShapeDesignError("The design of \"" + key.toStdString() + "\" (" + windowClass.toStdString() +
                               "): its category key is registered already, by " +
                               it->second.windowClass.toStdString());
}

Factory Find(const QString& key) {
    auto it = Table().find(key);
    return it == Table().end() ? Factory{} : it->second.factory;
}

QString WindowClass(const QString& key) {
    auto it = Table().find(key);
    return it == Table().end() ? QString() : it->second.windowClass;
}

QStringList Keys() {
    QStringList keys;
    // The map keeps the keys sorted, whatever the order of registration.
    for (const auto& [key, entry] : Table()) keys.append(key);
    return keys;
}

void Clear() {
    Table().clear();
    ShapeCatalogue::Clear();
}

} // namespace ShapeWindowRegistry
