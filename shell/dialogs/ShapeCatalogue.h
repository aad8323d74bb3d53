#pragma once
// The catalogue's table: one row a shape kind, joined at start-up from the rows the families
// give with their kinds (shapes/<family>/Register<Family>.cpp). The catalogue window draws
// whatever the table holds; nothing here knows the families.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// How a kind's picture is kept from the user; its kind still opens from a parameter file.
enum class CatalogueHidden : uint8_t {
    No,
    AtLoad,        // hidden when the catalogue loads and never shown
    WhenArranged,  // hidden and disabled whenever the pictures are arranged
};

// A kind's place in the catalogue.
struct CataloguePlace {
    // Its picture's number: the index of its picture box, and its drawing
    // ":/catalogue/shape_<NN>.svg" (two digits at least), from the family's catalogue/ folder.
    int picture = -1;
    // Where it stands: the shown pictures by their positions, the hidden ones after them all.
    int position = -1;
    CatalogueHidden hidden = CatalogueHidden::No;
};

struct CatalogueRow {
    QString key;  // the kind's category key, its picture's tool tip
    CataloguePlace place;
};

namespace ShapeCatalogue {

// Adds a row. The caller has made sure that its key, picture and position are free.
void Add(const CatalogueRow& row);
// The rows by picture number.
const std::vector<CatalogueRow>& Rows();
// The row of a picture number or of a position, or null.
const CatalogueRow* RowOfPicture(int picture);
const CatalogueRow* RowAtPosition(int position);
// The keys by picture number.
QStringList Keys();
// The display order (position -> picture number): the shown pictures by position, then the
// hidden ones by position, so that hidden pictures leave no gaps among the shown.
std::vector<int16_t> DisplayOrder();
std::vector<int16_t> DisplayOrder(const std::vector<CatalogueRow>& rows);
// The resource path of a picture's drawing.
QString DrawingPath(int picture);
// Forgets every row.
void Clear();

} // namespace ShapeCatalogue
