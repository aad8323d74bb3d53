#pragma once
// The numbers of the messages the program asks for, named by what they say: the one list of
// them. Messages::MessageText gives the text of each; a text ending in a blank takes a value.
// Numbers no part of the program asks for stay in the table unnamed.
#include <cstdint>

#include "shapewindow/model/ModelMessages.h"

namespace Messages {

// The dimension checks and the number rules of the boxes.
inline constexpr int16_t MustBeLessThan = 5;         // "This dimension must be less than "
inline constexpr int16_t MustBeZeroOrGreater = 7;    // "This dimension must be 0.0 or greater"
inline constexpr int16_t MustBeGreaterThan = 8;      // "This dimension must be greater than "
inline constexpr int16_t NotAValidNumber = 9;        // "Not a valid number"
inline constexpr int16_t MustBeGreaterThanZero = 10; // "This dimension must be greater than 0.0"
inline constexpr int16_t MustBeAtLeast = 12;         // "This dimension must be equal to or greater than "
inline constexpr int16_t MustBeAtMost = 13;          // "This dimension must be equal to or less than "
inline constexpr int16_t CannotBeEqualTo = 15;       // "This dimension cannot be equal to "
inline constexpr int16_t MustAllowForThickness = 17; // "... increased to allow for material thickness"
inline constexpr int16_t MustBeWholeNumber = 18;     // "This dimension must be an integer (whole number)"

// The build steps of the shape windows, and their label lines. The models raise three of
// these, named where the models can reach them.
inline constexpr int16_t HalfPatternNotApplicable = ModelMessage::HalfPatternNotApplicable;
inline constexpr int16_t HalfPattern = 20;             // "Half pattern"
inline constexpr int16_t FullPattern = 21;             // "Full pattern"
inline constexpr int16_t ThicknessIs = 22;             // "Thickness = "
inline constexpr int16_t SelectAxisOfRotation = 23;    // "X or Y axis of rotation must be selected"
inline constexpr int16_t NoLapSize = 24;               // "A lap join has been requested but no 'Lap Size' ..."
inline constexpr int16_t SeamLapTooLarge = ModelMessage::SeamLapTooLarge;
inline constexpr int16_t PatternMustBeSelected = 26;   // "A pattern must be selected"
inline constexpr int16_t DimensionsBasedOn = 27;       // "Dimensions are based on the "
inline constexpr int16_t TopLapTooLarge = ModelMessage::TopLapTooLarge;
inline constexpr int16_t BranchOrOffsetTooLarge = 29;  // "Either the branch pipe diameter or the offset ..."
// The cylinder cyclone's fit checks: "The inlet's mean radius is larger than the barrel's mean
// radius", and so on for the other radii.
inline constexpr int16_t InletMeanOverBarrelMean = 30;
inline constexpr int16_t InletOutsideOverBarrelOutside = 31;
inline constexpr int16_t InletOutsideOverBarrelMean = 32;
inline constexpr int16_t InletInsideOverBarrelMean = 33;
inline constexpr int16_t BranchThicknessIs = 34;       // "Thickness of branch pipe = "
inline constexpr int16_t TrunkThicknessIs = 35;        // "Thickness of trunk pipe = "
// "Branch type is Set IN", the first of three: Set IN, Set ON and Mean to Mean, the join types
// in their order.
inline constexpr int16_t BranchTypeSetIn = 38;

// The shape window and its display.
inline constexpr int16_t PatternViewOnly = 71;           // "This option is only available in pattern view"
inline constexpr int16_t PositionLabel = 73;             // "Position label"
inline constexpr int16_t CannotNow = 76;                 // "Operation cannot be carried out at this time"
inline constexpr int16_t ExceededMaximumZoom = 81;       // "Exceeded maximum zoom"
inline constexpr int16_t EmptyCaption = 82;              // "" (the controls frame's caption)
inline constexpr int16_t CreateOrUpdatePattern = 83;     // "Create or update pattern"
inline constexpr int16_t SelectDimensionForRemoval = 84; // "Select dimension for removal"
inline constexpr int16_t NoExtents = 85;                 // "The item has no extents"
inline constexpr int16_t PressAtTwoPoints = 86;          // "Press left mouse button down at first point ..."
inline constexpr int16_t PressAtRotationPoints = 87;     // "... at first rotation reference point ..."

// Files, captions, export and printing.
inline constexpr int16_t SaveParameterFile = 100;         // "Save parameter file"
inline constexpr int16_t NothingToSave = 101;             // "Nothing to save!"
inline constexpr int16_t SettingsCaption = 103;           // "Settings"
inline constexpr int16_t GlobalOptionsCaption = 104;      // "Global Options"
inline constexpr int16_t DxfSavedTo = 105;                // "DXF successfully saved to: "
inline constexpr int16_t ExportingPattern = 106;          // "Exporting unfolded pattern"
inline constexpr int16_t ExportingModel = 107;            // "Exporting wire-frame model"
inline constexpr int16_t FileAlreadyOpen = 108;           // "This file is already open by another process"
inline constexpr int16_t ErrorLoadingParameterFile = 109; // "Error loading parameter file"
inline constexpr int16_t NotAValidFile = 110;             // "Not a valid " + the product word + " File"
inline constexpr int16_t DxfNotCreated = 111;             // "A problem has occured creating the DXF file"
inline constexpr int16_t PaperSizeNotSupported = 112;     // "The currently selected paper size was not ..."
inline constexpr int16_t NoPrinterSettings = 113;         // "No printer were settings retrieved!"
inline constexpr int16_t NothingToPrint = 114;            // "Nothing to print!"

// The AutoCAD link and the imported mesh.
inline constexpr int16_t AcadNotFound = 140;        // "Could not locate an active AutoCAD 2000 drawing."
inline constexpr int16_t PickInsertionPoint = 141;  // "Pick the insertion point on the AutoCAD screen"
inline constexpr int16_t TransferComplete = 142;    // "Transfer to AutoCAD complete"
inline constexpr int16_t Transferring = 143;        // "Transferring to AutoCAD, please wait..."
inline constexpr int16_t UnsuitableDxf = 150;       // "Unsuitable DXF: "
inline constexpr int16_t NoEntitiesSection = 151;   // "No ENTITIES Section"
inline constexpr int16_t NoSuitableMesh = 152;      // "No suitable mesh found.  (see Help ...)"
inline constexpr int16_t SuitableMeshLocated = 153; // "Suitable mesh located"
inline constexpr int16_t SelectMesh = 155;          // "Select a mesh object from the AutoCAD screen"
inline constexpr int16_t ClosedMesh = 156;          // "This mesh is a closed surface. ..."

} // namespace Messages
