/*
 * Gives the window's commands fixed string ids, so that code which makes a command and code which
 * looks it up share one spelling. ActionRegistry::add stores the id as the action's object name,
 * and ActionRegistry::action finds the command by an exact, case-sensitive match on it. A misspelt
 * constant therefore stops the build, while a misspelt literal would merely find nothing. The
 * values have to stay different from one another, because the lookup returns the first match.
 */
#pragma once

// The ids of the window's commands; each is also its action's object name.
namespace ActionId {

// With inline, the source files that include this header share one definition of the constant.
inline constexpr char OpenVideo[] = "openVideoAction";
inline constexpr char OpenFolder[] = "openFolderAction";
inline constexpr char Preferences[] = "preferencesAction";
inline constexpr char Quit[] = "quitAction";

inline constexpr char PlayPause[] = "playPauseAction";
inline constexpr char Stop[] = "stopAction";
inline constexpr char Previous[] = "previousAction";
inline constexpr char Next[] = "nextAction";
inline constexpr char JumpForward[] = "jumpForwardAction";
inline constexpr char JumpBackward[] = "jumpBackwardAction";
inline constexpr char Mute[] = "muteAction";

inline constexpr char Fullscreen[] = "fullscreenAction";
inline constexpr char FullscreenControls[] = "fullscreenControlsAction";
inline constexpr char LeaveFullscreen[] = "leaveFullscreenAction";
inline constexpr char AlwaysOnTop[] = "alwaysOnTopAction";
// The speed items are "speedAction" followed by their factor, as in "speedAction1.0".
inline constexpr char SpeedPrefix[] = "speedAction";
// Written out whole instead of being built from SpeedPrefix, so a change to the prefix or to how
// factors are written has to be made here as well: "speedAction" followed by "1.0" gives this id.
inline constexpr char NormalSpeed[] = "speedAction1.0";

inline constexpr char OpenSubtitleFile[] = "openSubtitleFileAction";
inline constexpr char ShowSubtitles[] = "showSubtitlesAction";

inline constexpr char MarkStart[] = "markStartAction";
inline constexpr char MarkEnd[] = "markEndAction";
inline constexpr char MarkMuteEnd[] = "markMuteEndAction";
inline constexpr char ManageSegments[] = "manageSegmentsAction";
inline constexpr char FindSkipListsOnline[] = "findSkipListsOnlineAction";
inline constexpr char ShareSkipList[] = "shareSkipListAction";
inline constexpr char CatalogAccount[] = "catalogAccountAction";
inline constexpr char AutoSkip[] = "autoSkipAction";
inline constexpr char ViewerProfile[] = "viewerProfileAction";
inline constexpr char ShowLibraryFolder[] = "showLibraryFolderAction";
// The strip's keys, while the lock is off.
inline constexpr char SelectPreviousSegment[] = "selectPreviousSegmentAction";
inline constexpr char SelectNextSegment[] = "selectNextSegmentAction";
inline constexpr char StartEarlier[] = "startEarlierAction";
inline constexpr char StartLater[] = "startLaterAction";
inline constexpr char EndEarlier[] = "endEarlierAction";
inline constexpr char EndLater[] = "endLaterAction";

inline constexpr char SupportMission[] = "supportMissionAction";
inline constexpr char Portfolio[] = "portfolioAction";
inline constexpr char SupportDevelopment[] = "supportDevelopmentAction";
inline constexpr char OfflineSupport[] = "offlineSupportAction";

inline constexpr char QuickStartGuide[] = "quickStartGuideAction";
inline constexpr char KeyboardShortcuts[] = "keyboardShortcutsAction";
inline constexpr char About[] = "aboutAction";

} // namespace ActionId
