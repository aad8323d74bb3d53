#pragma once
// Valid entries for every variant of every shape kind built: category key, variant (Dtype)
// and the texts of its parameter boxes. Tests that go through each kind share the table.
#include <utility>
#include <vector>

namespace testsupport {

struct ShapeVariant {
    const char* key;
    int variant;
    std::vector<std::pair<int, const char*>> boxes;
};

inline const std::vector<ShapeVariant>& EveryShapeVariant() {
    static const std::vector<ShapeVariant> variants = {
        {"Right Cylinder", 0, {{0, "100"}, {1, "250"}}},
        {"Right Cylinder", 1, {{2, "100"}, {3, "200"}, {4, "30"}}},
        {"Right Cylinder", 2, {{5, "100"}, {6, "200"}, {7, "150.5"}}},
        {"Right Cylinder", 3, {{8, "100"}, {9, "200"}, {10, "30"}, {11, "45"}}},
        {"Right Cylinder", 4, {{12, "100"}, {13, "300"}, {14, "20"}, {15, "10"}, {21, "45"}}},
        {"Right Cylinder", 5, {{16, "100"}, {17, "200"}, {18, "30"}, {19, "35"}, {20, "10"}}},
        {"Right Cone", 0, {{0, "200"}, {1, "100"}, {2, "300"}}},
        {"Right Cone", 1, {{3, "200"}, {4, "100"}, {5, "150"}}},
        {"Right Cone", 2, {{6, "200"}, {7, "100"}, {8, "20"}}},
        {"Truncated Right Cone", 0, {{0, "200"}, {1, "150"}, {2, "36.869897645844"}, {3, "20"}}},
        {"Truncated Right Cone", 1, {{4, "200"}, {5, "20"}, {6, "300"}, {7, "150"}}},
        {"Truncated Right Cone", 2, {{8, "200"}, {9, "150"}, {10, "10"}, {11, "40"}, {12, "20"}, {13, "300"}}},
        {"Truncated Right Cone", 3, {{14, "30"}, {15, "20"}, {16, "40"}, {17, "300"}, {18, "150"}, {19, "200"}}},
        {"Truncated Right Cone", 4,
         {{20, "200"}, {21, "100"}, {22, "150"}, {23, "40"}, {24, "10"}, {25, "15"}, {26, "20"}}},
        {"Offset Cone", 0, {{0, "200"}, {1, "100"}, {2, "150"}, {3, "30"}}},
        {"Offset Cone", 1, {{4, "200"}, {5, "100"}, {6, "150"}}},
        {"Offset Cylinder", 0, {{0, "200"}, {1, "300"}, {2, "50"}}},
        {"Offset Cylinder", 1, {{3, "200"}, {4, "90"}, {5, "100"}}},
        {"Round to Round", 0, {{0, "400"}, {1, "200"}, {2, "300"}, {3, "30"}}},
        {"Round to Round", 1, {{4, "400"}, {5, "200"}, {6, "300"}, {7, "150"}, {8, "20"}}},
        {"Round to Round", 2, {{9, "400"}, {10, "200"}, {11, "300"}, {12, "250"}}},
        {"Oval Right Cylinder", 0, {{0, "100"}, {2, "300"}, {1, "250"}}},
        {"Oval Right Cylinder", 1, {{5, "100"}, {15, "300"}, {3, "250"}, {4, "20"}}},
        {"Oval Right Cylinder", 2, {{12, "100"}, {14, "300"}, {6, "300"}, {7, "200"}}},
        {"Oval Right Cylinder", 3, {{13, "100"}, {11, "300"}, {9, "250"}, {8, "20"}, {10, "15"}}},
    };
    return variants;
}

} // namespace testsupport
