#pragma once

// Who makes the player and where to find them: the one place for the names and web addresses
// shown in the Help and Support menus. The addresses stay under the reserved ".example" domain
// until the product has sites of its own, so no link leads to somebody else's site.
namespace ProductInfo {

// The application's identity, which also names its folders (the settings, the sound prints).
inline constexpr char organizationName[] = "Korvalen";
inline constexpr char organizationDomain[] = "korvalen.org";
inline constexpr char applicationName[] = "Korvalen Player";

inline constexpr char developerName[] = "the Korvalen Player team";
inline constexpr char portfolioUrl[] = "https://korvalen.example/";
inline constexpr char supportUrl[] = "https://korvalen.example/support";

} // namespace ProductInfo
