#pragma once

// Command identifiers of Quellor's menu and toolbar (the standard ones are in StandardCommands.h).
namespace QuellorCommand {
constexpr int DeletePoint = 32771;
constexpr int LineParameters = 32772;
constexpr int WorkFieldSize = 32773;
constexpr int SetPotentials = 32774;
constexpr int DrawEquipotentials = 32775;
constexpr int LinePotentialValues = 32776;
constexpr int CoefficientTable = 32777;
constexpr int DeleteAllPoints = 32779;
constexpr int StartWork = 32780;
constexpr int ResultantVectors = 32781;
constexpr int ChargeVectors = 32782;
constexpr int ImageVectors = 32783;
constexpr int FieldAndLineParameters = 32784;
constexpr int RestorePicture = 32785;
} // namespace QuellorCommand
