#include "shell/ShapeWindowRegistry.h"

#include <map>

namespace ShapeWindowRegistry {
namespace {
std::map<QString, Factory>& Table() {
    static std::map<QString, Factory> table;
    return table;
}
} // namespace

void Register(const QString& key, Factory factory) { Table()[key] = std::move(factory); }

Factory Find(const QString& key) {
    auto it = Table().find(key);
    return it == Table().end() ? Factory{} : it->second;
}

QStringList Keys() {
    QStringList keys;
    for (const auto& [key, factory] : Table()) keys.append(key);
    return keys;
}

void Clear() { Table().clear(); }

} // namespace ShapeWindowRegistry
