/*
 * Reads the shared definition records from their assets and evaluates animation curves. Each Load
 * starts from a record holding its defaults and passes the current field value as the fallback of
 * each read, so what the asset leaves out stays at its default. The helpers at the top do the same
 * for arrays, lists, colours and curves. ReadCurve also sorts the keys, which
 * AnimationCurve::Evaluate depends on.
 */
#include "game/data/ContentRecords.h"

#include <algorithm>

#include "engine/content/AssetReader.h"
#include "engine/core/Log.h"
#include "game/data/AssetEnum.h"

namespace game {
namespace {

using rf::AssetNode;

// Reads the elements of the array `node` into the fixed-size `out`; an array of another length
// is reported (the elements that fit are still read, the others keep their defaults).
template <class T, size_t N, class ReadOne>
void ReadFixedArray(const AssetNode& node, std::array<T, N>& out, ReadOne readOne) {
  // An absent array is normal and passes silently; only one that is present with the wrong shape
  // is reported.
  if (!node.Present()) return;
  if (!node.IsArray() || node.Size() != N) {
    node.ReportInvalid("an array of " + std::to_string(N) + " entries");
    if (!node.IsArray()) return;
  }
  // Both limits are needed. With N = 4, an array of two entries fills slots 0 and 1, and one of
  // six has its last two ignored.
  for (size_t i = 0; i < N && i < node.Size(); ++i) readOne(node.At(i), out[i]);
}

template <class T, class ReadOne>
void ReadList(const AssetNode& node, std::vector<T>& out, ReadOne readOne) {
  if (!node.Present()) return;
  if (!node.IsArray()) {
    node.ReportInvalid("an array");
    return;
  }
  // Cleared only once the node is known to be an array, so an absent or wrong node leaves the list
  // as it was.
  out.clear();
  for (size_t i = 0; i < node.Size(); ++i) {
    // A fresh item for each element keeps values of one entry from leaking into the next when a
    // key is absent.
    T item{};
    readOne(node.At(i), item);
    out.push_back(std::move(item));
  }
}

void ReadColor(const AssetNode& node, ColorRGBA& color) {
  if (!node.Present()) return;
  if (!node.IsObject()) {
    node.ReportInvalid("a colour {\"r\", \"g\", \"b\", \"a\"}");
    return;
  }
  // Components are read one by one, so a partial colour is accepted. On a default ColorRGBA, {"r":
  // 1} gives 1, 0, 0, 0, with alpha still 0.
  color.r = node.GetFloat("r", color.r);
  color.g = node.GetFloat("g", color.g);
  color.b = node.GetFloat("b", color.b);
  color.a = node.GetFloat("a", color.a);
}

void ReadCurve(const AssetNode& node, AnimationCurve& curve) {
  ReadList(node, curve.keys, [](const AssetNode& key, CurveKey& out) {
    out.time = key.GetFloat("time", out.time);
    out.value = key.GetFloat("value", out.value);
  });
  // Evaluate relies on rising times; an authored curve out of order is put in order.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace

// Finds the first key at or after the time and blends from the key before it. With keys (0, 0) and
// (2, 10), time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5. An empty curve gives 0.
float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const CurveKey& next = keys[i];
    if (time > next.time) continue;
    const CurveKey& prev = keys[i - 1];
    float span = next.time - prev.time;
    // Protects the division below when keys filled in by other means than ReadCurve are not in
    // rising order.
    if (span <= 0.0f) return next.value;
    return prev.value + (next.value - prev.value) * (time - prev.time) / span;
  }
  return keys.back().value;
}

// The number goes into the path unchecked, so 3 reads "Mapconfig/map3".
MapConfig MapConfig::Load(int n) {
  MapConfig config;
  rf::Asset asset = rf::Asset::Load("Mapconfig/map" + std::to_string(n));
  AssetNode root = asset.Root();
  config.nameMap = root.GetString("nameMap", config.nameMap);
  config.DisplayName = root.GetString("DisplayName", config.DisplayName);
  config.Sub = root.GetString("Sub", config.Sub);
  config.sprPreview = root.GetString("sprPreview", config.sprPreview);
  config.sprPreviewSmall = root.GetString("sprPreviewSmall", config.sprPreviewSmall);
  return config;
}

Weapon Weapon::Load(WeaponID id) {
  Weapon weapon;
  rf::Asset asset = rf::Asset::Load("WeaponConfig/" + std::string(EnumName(id)));
  AssetNode root = asset.Root();
  // ID comes from the asset alone and is not compared with the id that selected the file.
  weapon.ID = root.GetInt("ID", weapon.ID);
  weapon.ATKBonus = root.GetFloat("ATKBonus", weapon.ATKBonus);
  weapon.DisplayName = root.GetString("DisplayName", weapon.DisplayName);
  return weapon;
}

AutoAttackConfig AutoAttackConfig::Load() {
  AutoAttackConfig config;
  rf::Asset asset = rf::Asset::Load("AutoAttackConfig/AutoAttackConfig");
  AssetNode root = asset.Root();
  config.radiusCircle = root.GetFloat("radiusCircle", config.radiusCircle);
  config.speedMultiplier = root.GetFloat("speedMultiplier", config.speedMultiplier);
  config.delayAttack = root.GetFloat("delayAttack", config.delayAttack);
  config.forceAttack = root.GetFloat("forceAttack", config.forceAttack);
  config.rangeAttack = root.GetFloat("rangeAttack", config.rangeAttack);
  return config;
}

BodyConfig BodyConfig::Load(std::string_view path) {
  BodyConfig config;
  rf::Asset asset = rf::Asset::Load(path);
  AssetNode root = asset.Root();
  config.lowerAngle = root.GetFloat("lowerAngle", config.lowerAngle);
  config.upperAngle = root.GetFloat("upperAngle", config.upperAngle);
  config.mass = root.GetFloat("mass", config.mass);
  config.angularDrag = root.GetFloat("angularDrag", config.angularDrag);
  config.linearDrag = root.GetFloat("linearDrag", config.linearDrag);
  config.bAddFixedJoint = root.GetBool("bAddFixedJoint", config.bAddFixedJoint);
  config.frequency = root.GetFloat("frequency", config.frequency);
  config.dampingRatio = root.GetFloat("dampingRatio", config.dampingRatio);
  config.orderInLayer = root.GetInt("orderInLayer", config.orderInLayer);
  // Friction and bounciness sit one level down, in their own object, unlike the other body part
  // values.
  AssetNode material = root.Child("phyMa2D");
  config.phyMa2D.friction = material.GetFloat("friction", config.phyMa2D.friction);
  config.phyMa2D.bounciness = material.GetFloat("bounciness", config.phyMa2D.bounciness);
  config.bBloodBreak = root.GetBool("bBloodBreak", config.bBloodBreak);
  return config;
}

HitAnimConfig HitAnimConfig::Load() {
  HitAnimConfig config;
  rf::Asset asset = rf::Asset::Load("Config/HitAnimConfig");
  AssetNode root = asset.Root();
  ReadColor(root.Child("colorHit"), config.colorHit);
  config.speedMultiplier = root.GetFloat("speedMultiplier", config.speedMultiplier);
  ReadCurve(root.Child("curve"), config.curve);
  return config;
}

ObjectConfig ObjectConfig::Load() {
  ObjectConfig config;
  rf::Asset asset = rf::Asset::Load("Object/ObjectConfig");
  // Each element adds one ObjectStat even if its contents are bad, so later hazards keep their
  // index of hazard id - 1. An entry without durationLife keeps 2 seconds from ObjectInfo.
  ReadList(asset.Root().Child("list"), config.list, [](const AssetNode& node, ObjectStat& stat) {
    ReadFixedArray(node.Child("listInfo"), stat.listInfo, [](const AssetNode& entry, ObjectInfo& info) {
      info.damageRate = entry.GetFloat("damageRate", info.damageRate);
      info.countdown = entry.GetFloat("countdown", info.countdown);
      info.fspeed = entry.GetFloat("fspeed", info.fspeed);
      info.durationLife = entry.GetFloat("durationLife", info.durationLife);
    });
  });
  return config;
}

}  // namespace game
