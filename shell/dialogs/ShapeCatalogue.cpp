/*
 * Holds the catalogue's rows in one table for the whole program, sorted by picture number. Add
 * keeps that order, and Rows and Keys hand it on; display order is worked out separately from the
 * positions. Row pointers lead into the table itself, so a later Add or Clear can make them
 * invalid.
 */
#include "shell/dialogs/ShapeCatalogue.h"

#include <algorithm>

namespace ShapeCatalogue {
namespace {
std::vector<CatalogueRow>& Table() {
    // Built on first use, so a row can be added at start-up whatever the order of initialisation.
    static std::vector<CatalogueRow> rows;
    return rows;
}
} // namespace

void Add(const CatalogueRow& row) {
    auto& rows = Table();
    const auto at = std::lower_bound(rows.begin(), rows.end(), row.place.picture,
                                     [](const CatalogueRow& r, int picture) { return r.place.picture < picture; });
    rows.insert(at, row);
}

const std::vector<CatalogueRow>& Rows() { return Table(); }

const CatalogueRow* RowOfPicture(int picture) {
    for (const CatalogueRow& r : Table())
        if (r.place.picture == picture) return &r;
    return nullptr;
}

const CatalogueRow* RowAtPosition(int position) {
    for (const CatalogueRow& r : Table())
        if (r.place.position == position) return &r;
    return nullptr;
}

QStringList Keys() {
    QStringList keys;
    for (const CatalogueRow& r : Table()) keys.append(r.key);
    return keys;
}

std::vector<int16_t> DisplayOrder() { return DisplayOrder(Table()); }

std::vector<int16_t> DisplayOrder(const std::vector<CatalogueRow>& table) {
    std::vector<const CatalogueRow*> rows;
    for (const CatalogueRow& r : table) rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow* a, const CatalogueRow* b) {
        const bool aHidden = a->place.hidden != CatalogueHidden::No, bHidden = b->place.hidden != CatalogueHidden::No;
        // Shown rows sort before hidden ones. Shown positions 5 and 0 with a hidden 2 come out as
        // 0, 5, 2; rows of equal rank keep their table order.
        if (aHidden != bHidden) return bHidden;
        return a->place.position < b->place.position;
    });
    std::vector<int16_t> order;
    for (const CatalogueRow* r : rows) order.push_back(int16_t(r->place.picture));
    return order;
}

QString DrawingPath(int picture) {
    // Picture 7 gives shape_07.svg and picture 123 gives shape_123.svg.
    return QStringLiteral(":/catalogue/shape_%1.svg").arg(picture, 2, 10, QLatin1Char('0'));
}

void Clear() { Table().clear(); }

} // namespace ShapeCatalogue
