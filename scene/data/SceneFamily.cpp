/*
 * Classes a numeric scene type by direct table lookup: the type is the index into one array for
 * the play family and into another for the moon colour. Both lookups check the range first, so any
 * int may be passed. KeepsFoundFlags takes a family, not a scene type, so a type has to go through
 * ProtoTypeOf first.
 */
#include "scene/data/SceneFamily.h"

#include <array>

namespace vh {
namespace {

using PT = SceneInfo::ProtoType;
using MST = MoonSceneType;

// The position is the scene type, so entries can't be reordered: type 9 gives PT_MonthSupply, type
// 22 PT_ClampingTower. The master types 2 and 3 hold PT_Illegal here.
constexpr std::array<PT, 30> kFamilies{
    PT::PT_Normal,         PT::PT_Speaial,        PT::PT_Illegal,        PT::PT_Illegal,     PT::PT_Activity,
    PT::PT_Activity,       PT::PT_Activity,       PT::PT_Activity,       PT::PT_Activity,    PT::PT_MonthSupply,
    PT::PT_Activity,       PT::PT_Normal,         PT::PT_Speaial,        PT::PT_Normal,      PT::PT_Speaial,
    PT::PT_NoData,         PT::PT_SpecialEndless, PT::PT_SpecialEndless, PT::PT_SpecialEndless, PT::PT_Text,
    PT::PT_Text,           PT::PT_Text,           PT::PT_ClampingTower,  PT::PT_Normal,      PT::PT_Speaial,
    PT::PT_SpecialEndless, PT::PT_Text,           PT::PT_PlayerMaker,    PT::PT_Cooperation, PT::PT_Spring2021,
};

// Shorter than kFamilies: types 27 to 29 have a family but lie past this table's end, so they get
// MST_Illegal.
constexpr std::array<MST, 27> kMoonColours{
    MST::MST_Yellow,  MST::MST_Yellow,  MST::MST_Illegal, MST::MST_Illegal, MST::MST_Illegal, MST::MST_Illegal,
    MST::MST_Illegal, MST::MST_Illegal, MST::MST_Illegal, MST::MST_Illegal, MST::MST_Illegal, MST::MST_Red,
    MST::MST_Red,     MST::MST_Blue,    MST::MST_Blue,    MST::MST_Illegal, MST::MST_Yellow,  MST::MST_Red,
    MST::MST_Blue,    MST::MST_Yellow,  MST::MST_Red,     MST::MST_Blue,    MST::MST_Illegal, MST::MST_Purple,
    MST::MST_Purple,  MST::MST_Purple,  MST::MST_Purple,
};

}  // namespace

SceneInfo::ProtoType ProtoTypeOf(int sceneType) {
  if (sceneType < 0 || sceneType >= static_cast<int>(kFamilies.size())) return PT::PT_Illegal;
  return kFamilies[static_cast<std::size_t>(sceneType)];
}

MoonSceneType MoonTypeOf(int sceneType) {
  if (sceneType < 0 || sceneType >= static_cast<int>(kMoonColours.size())) return MST::MST_Illegal;
  return kMoonColours[static_cast<std::size_t>(sceneType)];
}

// A family not named here, PT_Illegal among them, answers false, so a new one stays unsaved until
// it is added.
bool KeepsFoundFlags(SceneInfo::ProtoType family) {
  return family == PT::PT_Normal || family == PT::PT_MonthSupply || family == PT::PT_PlayerMaker ||
         family == PT::PT_Cooperation || family == PT::PT_Spring2021;
}

const char* MoonSceneTypeName(MoonSceneType type) {
  switch (type) {
    case MST::MST_Yellow: return "MST_Yellow";
    case MST::MST_Red: return "MST_Red";
    case MST::MST_Blue: return "MST_Blue";
    case MST::MST_Purple: return "MST_Purple";
    case MST::MST_ALL: return "MST_ALL";
    default: return "MST_Illegal";
  }
}

}  // namespace vh
