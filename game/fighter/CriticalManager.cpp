/*
 * Turns a body part into a critical class and a class with a hit level into a percentage. For
 * example, FootL is HL, and HL at level 1 gives 45.
 */
#include "game/fighter/CriticalManager.h"

namespace game {

float CriticalManager::Critical(CriticalType type, int level) {
  // Checked before the cast, since -1 would become a huge index and read outside the table.
  if (level < 0 || level > 2) return 0;
  size_t i = static_cast<size_t>(level);
  switch (type) {
    case CriticalType::Head:
      return CM1[i];
    case CriticalType::Body:
      return CM2[i];
    case CriticalType::HL:
      return CM3[i];
    case CriticalType::None:
      break;
  }
  return 0;
}

CriticalType CriticalManager::criticalType(BodyID ID) {
  switch (ID) {
    case BodyID::Head:
      return CriticalType::Head;
    case BodyID::BodyT:
    case BodyID::BodyB:
      return CriticalType::Body;
    case BodyID::ArmR:
    case BodyID::ArmL:
    case BodyID::HandR:
    case BodyID::HandL:
    case BodyID::LegTR:
    case BodyID::LegTL:
    case BodyID::LegR:
    case BodyID::LegL:
    case BodyID::FootR:
    case BodyID::FootL:
      return CriticalType::HL;
    case BodyID::None:
      break;
  }
  return CriticalType::None;
}

}  // namespace game
