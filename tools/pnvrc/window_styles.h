// The style bits the compiler itself adds to dialogs and controls, with the
// platform's documented values. Scripts spell styles with the platform's
// names through its headers; these are only the defaults of the statements.
#pragma once

#include <cstdint>

namespace pnv::rc {

inline constexpr uint32_t kWsPopup = 0x80000000u;
inline constexpr uint32_t kWsChild = 0x40000000u;
inline constexpr uint32_t kWsVisible = 0x10000000u;
inline constexpr uint32_t kWsCaption = 0x00C00000u;
inline constexpr uint32_t kWsBorder = 0x00800000u;
inline constexpr uint32_t kWsSysMenu = 0x00080000u;
inline constexpr uint32_t kWsGroup = 0x00020000u;
inline constexpr uint32_t kWsTabStop = 0x00010000u;

inline constexpr uint32_t kDsSetFont = 0x0040u;

inline constexpr uint32_t kBsPushButton = 0x0u;
inline constexpr uint32_t kBsDefPushButton = 0x1u;
inline constexpr uint32_t kBsCheckBox = 0x2u;
inline constexpr uint32_t kBsAutoCheckBox = 0x3u;
inline constexpr uint32_t kBsRadioButton = 0x4u;
inline constexpr uint32_t kBs3State = 0x5u;
inline constexpr uint32_t kBsAuto3State = 0x6u;
inline constexpr uint32_t kBsGroupBox = 0x7u;
inline constexpr uint32_t kBsAutoRadioButton = 0x9u;

inline constexpr uint32_t kSsLeft = 0x0u;
inline constexpr uint32_t kSsCenter = 0x1u;
inline constexpr uint32_t kSsRight = 0x2u;
inline constexpr uint32_t kSsIcon = 0x3u;

inline constexpr uint32_t kEsLeft = 0x0u;
inline constexpr uint32_t kLbsNotify = 0x1u;
inline constexpr uint32_t kCbsSimple = 0x1u;
inline constexpr uint32_t kSbsHorz = 0x0u;

// Menu item options of the menu template.
inline constexpr uint16_t kMfGrayed = 0x0001;
inline constexpr uint16_t kMfDisabled = 0x0002;
inline constexpr uint16_t kMfChecked = 0x0008;
inline constexpr uint16_t kMfPopup = 0x0010;
inline constexpr uint16_t kMfMenuBarBreak = 0x0020;
inline constexpr uint16_t kMfMenuBreak = 0x0040;
inline constexpr uint16_t kMfEnd = 0x0080;
inline constexpr uint16_t kMfHelp = 0x4000;

}  // namespace pnv::rc
