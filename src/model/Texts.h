/*
 * Gathers the fixed wording of the user interface as wide string constants, with no logic of its
 * own. Some are whole messages, others are pieces to be joined with names, numbers or paths, so
 * spaces and line breaks at their ends are part of the text. Being inline, each constant is one
 * object however many sources include it. Several texts quote the wording of others, and the
 * compiler does not check that they agree.
 */
#pragma once

// The texts of the user interface. The names of parameters, preferences and built-in presets stand in their
// own rows, in the tables of app/.

namespace vx::text {

// ---- Product ----

inline constexpr wchar_t kProductName[] = L"Vellumatrix";

// ---- Values and presets ----

inline constexpr wchar_t kOn[] = L"On";
inline constexpr wchar_t kOff[] = L"Off";
// A different heading from kUnnamedPresetGroup, which is worded for custom presets.
inline constexpr wchar_t kBuiltInPresetGroup[] = L"Generic Presets";

// ---- Application ----

// ---- Toolkit: names of keys ----

inline constexpr wchar_t kKeyEnter[] = L"Enter";
inline constexpr wchar_t kKeyLeft[] = L"Left";
inline constexpr wchar_t kKeyUp[] = L"Up";
inline constexpr wchar_t kKeyRight[] = L"Right";
inline constexpr wchar_t kKeyDown[] = L"Down";
inline constexpr wchar_t kKeyDelete[] = L"Delete";
// The two sign keys are spelled out as words here, while kZoomInButton and kZoomOutButton hold the
// signs themselves.
inline constexpr wchar_t kKeyPlus[] = L"Plus";
inline constexpr wchar_t kKeyMinus[] = L"Minus";

// ---- Toolkit: dialogs and menus ----

inline constexpr wchar_t kRestartAdvice[] = L"\r\nPlease re-start the Hushgrain fiter.";

// ---- Toolkit: controls ----

// ---- Toolkit: parameter controls ----

inline constexpr wchar_t kOK[] = L"OK";
inline constexpr wchar_t kCancel[] = L"Cancel";

// ---- Main window ----

inline constexpr wchar_t kSettingsTitle[] = L"Settings";
inline constexpr wchar_t kSave[] = L"Save";
// The same words as kSaveSettingsTitle, but a constant of its own: changing one leaves the other
// as it is.
inline constexpr wchar_t kSaveSettingsTip[] = L"Save Settings";
inline constexpr wchar_t kPresetsButton[] = L"Presets";
inline constexpr wchar_t kPresetsButtonTip[] = L"Manage ";
inline constexpr wchar_t kPresetLabel[] = L"Preset";
inline constexpr wchar_t kSmoothingTitle[] = L"DetailSmoothing";
// The space at the end is part of the label.
inline constexpr wchar_t kPortraitSizeLabel[] = L"Portrait Size ";
// The resolution is part of the sentence and is not taken from a setting, so a change of the 300
// dpi has to be repeated here by hand.
inline constexpr wchar_t kPortraitSizeTip[] = L"Select \"head & shoulders\" portrait print size at 300dpi.";
// kTransparencyMaskTip quotes these words, and kMaskPage repeats them as the title of a
// preferences page. A new wording has to go into all three.
inline constexpr wchar_t kMaskTitle[] = L"Skin Tones Mask";
inline constexpr wchar_t kMaskStatusTip[] = L"Mask";
inline constexpr wchar_t kShowMask[] = L"Show Mask:";
// The bare names of the mattes. kMenuMatteNone and its two neighbours name the same choices with
// "Mask: " in front, so that they can be understood without a label beside them.
inline constexpr wchar_t kMatteNone[] = L"None";
inline constexpr wchar_t kMatteWhite[] = L"White";
inline constexpr wchar_t kMatteBlack[] = L"Black";
inline constexpr wchar_t kPickMaskColor[] = L"Pick Mask Color";
inline constexpr wchar_t kExpandMaskColor[] = L"Expand Mask Color";
inline constexpr wchar_t kEnhancementsTitle[] = L"Enhancements";
inline constexpr wchar_t kUseMask[] = L"Use Mask";

inline constexpr wchar_t kPreviewTitle[] = L"Preview";
inline constexpr wchar_t kFullWindowTip[] = L"Full Window Preview";
inline constexpr wchar_t kSplitHorizontallyTip[] = L"Split Preview Window Horizontally";
inline constexpr wchar_t kSplitVerticallyTip[] = L"Split Preview Window Vertically";
inline constexpr wchar_t kAddPreview[] = L"Add Preview";
inline constexpr wchar_t kAddPreviewTip[] = L"Add New Preview";
inline constexpr wchar_t kBracketing[] = L"Bracketing";
// The short names of a pair of choices; kAccuratePreview leaves out the word "Preview".
inline constexpr wchar_t kFastPreview[] = L"Fast Preview";
inline constexpr wchar_t kAccuratePreview[] = L"Accurate";
// For a request that added nothing. The limit is not given as a number, so changing it does not
// affect the wording.
inline constexpr wchar_t kNoPreviewAdded[] =
    L"You have reached the maximum number of previews. Please close some previews to continue.";
// For a request that was met in part: some previews exist, the rest did not fit under the limit.
inline constexpr wchar_t kSomePreviewsAdded[] =
    L"Not all previews were created. You have reached the maximum number of previews.";

inline constexpr wchar_t kLogoTip[] = L"Vellumatrix Plug-in";
inline constexpr wchar_t kAboutButton[] = L"About";
inline constexpr wchar_t kHelpButton[] = L"Help";
// The name of a file rather than a phrase to show. It has to match the guide on disk, so it must
// not be reworded or translated like its neighbours.
inline constexpr wchar_t kHelpFileEnding[] = L"PluginUsersGuide.pdf";
inline constexpr wchar_t kHelpFileMissing[] = L"Unable to locate help file";
// kResetToDefault, in the preset manager, has the same word for a different button.
inline constexpr wchar_t kResetValues[] = L"Reset";
inline constexpr wchar_t kOutputTitle[] = L"Output";
inline constexpr wchar_t kOutputTip[] = L"Output Options";
inline constexpr wchar_t kTransparencyMask[] = L"Create Transparency Mask";
// The quoted name is that of kMaskTitle. The backslashes only keep the quotation marks from ending
// the literal.
inline constexpr wchar_t kTransparencyMaskTip[] =
    L"Check this box to convert \"Skin Tones Mask\" into Transparency Mask.";
inline constexpr wchar_t kTransparencyLocked[] =
    L"Transparency channel is locked or not available for the current layer.";
inline constexpr wchar_t kMaskPreviewTitle[] = L"Mask Preview";
inline constexpr wchar_t kAutoExpand[] = L"Auto Expand";
inline constexpr wchar_t kNotASkinColor[] = L"Not a skin color";
inline constexpr wchar_t kNavigatorTitle[] = L"Navigator";

// ---- Main window: menus ----

inline constexpr wchar_t kMenuUndo[] = L"Undo";
inline constexpr wchar_t kMenuRedo[] = L"Redo";
inline constexpr wchar_t kMenuSaveCustom[] = L"Save Custom";
// This and the next four entries spell out what a command does. The amounts are fixed words, so a
// command that changes its step needs a new text here.
inline constexpr wchar_t kMenuSetToZero[] = L"Set to zero (0)";
inline constexpr wchar_t kMenuDoubleClick[] = L"Double Click";
inline constexpr wchar_t kMenuIncrease[] = L"Increase by 10 (+10)";
inline constexpr wchar_t kMenuDecrease[] = L"Decrease by 10 (-10)";
// The percent sign is meant literally. Passed as a printf format, the text would have it read as
// the start of a conversion.
inline constexpr wchar_t kMenuIncreasePercent[] = L"Increase by 10 (+10%)";
inline constexpr wchar_t kMenuDecreasePercent[] = L"Decrease by 10 (-10%)";
// Spaces at both ends set the text off from whatever is joined to it on either side.
inline constexpr wchar_t kMenuPreviewsAndStep[] = L" Preview / Step: ";
inline constexpr wchar_t kMenuClosePreview[] = L"Close Preview";
inline constexpr wchar_t kMenuCloseOtherPreviews[] = L"Close Other Previews";
inline constexpr wchar_t kMenuFirstPreview[] = L"First Preview";
inline constexpr wchar_t kMenuLastPreview[] = L"Last Preview";
inline constexpr wchar_t kMenuPreviousPreview[] = L"Previous Preview";
inline constexpr wchar_t kMenuNextPreview[] = L"Next Preview";
inline constexpr wchar_t kMenuZoomIn[] = L"Zoom In";
inline constexpr wchar_t kMenuZoomOut[] = L"Zoom Out";
// The same words as kZoomBestFitEntry, which is kept apart for the preview's own zoom list.
inline constexpr wchar_t kMenuBestFit[] = L"Best Fit";
inline constexpr wchar_t kMenuFullWindow[] = L"Full Window";
inline constexpr wchar_t kMenuSplitHorizontally[] = L"Split Horizontally";
inline constexpr wchar_t kMenuSplitVertically[] = L"Split Vertically";
// These three carry the prefix because an entry in a menu has no "Show Mask:" label in front of
// it.
inline constexpr wchar_t kMenuMatteNone[] = L"Mask: None";
inline constexpr wchar_t kMenuMatteWhite[] = L"Mask: White Matte";
inline constexpr wchar_t kMenuMatteBlack[] = L"Mask: Black Matte";

// ---- Preview ----

inline constexpr wchar_t kBefore[] = L"Before";
inline constexpr wchar_t kAfter[] = L"After";
inline constexpr wchar_t kPreviewFailed[] = L"Preview failed";
inline constexpr wchar_t kZoomInButton[] = L"+";
// The plain ASCII hyphen, not the longer minus sign of Unicode.
inline constexpr wchar_t kZoomOutButton[] = L"-";
inline constexpr wchar_t kZoomBestFitEntry[] = L"Best Fit";

// ---- Bracketing dialog ----

inline constexpr wchar_t kBracketingTitle[] = L"Parameter Bracketing";
// The compiler joins the three pieces without adding anything, so each but the last ends with its
// own space. The explanation quotes kBracketingStep, kBracketingParameter and kBracketingReplace
// without their colons; renaming one of those controls means changing this text as well.
inline constexpr wchar_t kBracketingExplanation[] =
    L"Bracketing will create a series of \"Preview\" tabs with specified \"Bracketing Step\" for the "
    L"selected \"Parameter\". When you select \"Replace open previews\", all currently open previews will be "
    L"replaced with new ones.";
// The labels with a colon in this dialog also bring the space behind it, so a value can follow
// directly.
inline constexpr wchar_t kBracketingParameter[] = L"Parameter: ";
inline constexpr wchar_t kBracketingParameterTip[] = L"Select the parameter";
inline constexpr wchar_t kBracketingCount[] = L"Number of Previews: ";
inline constexpr wchar_t kBracketingCountTip[] = L"Select the number of generated previews";
inline constexpr wchar_t kBracketingStep[] = L"Bracketing Step: ";
inline constexpr wchar_t kBracketingStepTip[] = L"Select the bracketing step";
inline constexpr wchar_t kBracketingReplace[] = L"Replace open previews";

// ---- Lists ----

inline constexpr wchar_t kUnnamedPresetGroup[] = L"Custom Presets";
inline constexpr wchar_t kNamesOnly[] = L"Names Only";
inline constexpr wchar_t kNamesOnlyTooltip[] = L"Display Names Only";
inline constexpr wchar_t kThumbnails[] = L"Thumbnails";
inline constexpr wchar_t kThumbnailsTooltip[] = L"Display Thumbnail Previews";
inline constexpr wchar_t kThumbnailSize[] = L"Thumbnail Size";
inline constexpr wchar_t kThumbnailPending[] = L"Processing...";
// Ends with a space so that a number can be appended at once, as in "Preview 3".
inline constexpr wchar_t kTabLabelPrefix[] = L"Preview ";
// Three full stops, not the single ellipsis character: whoever shortens a text to a given length
// has to allow for three characters.
inline constexpr wchar_t kSummaryEllipsis[] = L"...";
inline constexpr wchar_t kUndoTooltip[] = L"Undo";
inline constexpr wchar_t kRedoTooltip[] = L"Redo";
// The angle brackets are part of the visible label and set it apart from steps named after a
// parameter. They are not markup.
inline constexpr wchar_t kInitialSettingsStep[] = L"<initial settings>";
inline constexpr wchar_t kPresetStep[] = L"Preset";
inline constexpr wchar_t kMultipleGroupsStep[] = L"Multiple Group Changes";
// Together with kChangedTo this joins three parts, a name and two values: "Name from 10 to 20".
// Both have a space on each side, so the parts are passed without any.
inline constexpr wchar_t kChangedFrom[] = L" from ";
inline constexpr wchar_t kChangedTo[] = L" to ";

// ---- Dialogs: saving a preset ----

inline constexpr wchar_t kSaveSettingsTitle[] = L"Save Settings";
inline constexpr wchar_t kPresetNameLabel[] = L"Preset Name";
inline constexpr wchar_t kPresetNameTip[] = L"Custom preset name";
inline constexpr wchar_t kPresetGroupLabel[] = L"Preset Group";
inline constexpr wchar_t kPresetGroupTip[] = L"Custom preset group name";
inline constexpr wchar_t kPresetNotes[] = L"Notes";
inline constexpr wchar_t kPresetNotesTip[] = L"Custom preset description";
inline constexpr wchar_t kSubsetsTitle[] = L"Settings Subsets";
// Speaks of the subsets by the name in kSubsetsTitle, as does kNoSubsetChosen.
inline constexpr wchar_t kSubsetsPrompt[] = L"Please specify which settings subsets you wish to save:";
inline constexpr wchar_t kNoSubsetChosen[] = L"Please check at least one of the settings subsets.";
// The two line breaks leave an empty line, and the path of the folder goes behind them.
// kPresetNotRewritten and kPreferencesNotWritten are built the same way for a file.
inline constexpr wchar_t kPresetNotWritten[] = L"The preset could not be written to this folder:\n\n";

// ---- Dialogs: the preset manager ----

inline constexpr wchar_t kPresetManagerTitle[] = L"Preset Manager";
inline constexpr wchar_t kPresetLocation[] = L"Preset Location";
inline constexpr wchar_t kBrowseLocation[] = L"Browse";
inline constexpr wchar_t kResetToDefault[] = L"Reset";
inline constexpr wchar_t kPresetListTitle[] = L"Presets";
inline constexpr wchar_t kRenamePresetButton[] = L"Rename";
inline constexpr wchar_t kDeletePresetButton[] = L"Delete";
inline constexpr wchar_t kImportButton[] = L"Import";
inline constexpr wchar_t kExportButton[] = L"Export";
inline constexpr wchar_t kImportPath[] = L"Import Path";
inline constexpr wchar_t kExportPath[] = L"Export Path";
inline constexpr wchar_t kImportTitle[] = L"Import Presets";
inline constexpr wchar_t kPresetsToImport[] = L"Presets To Import";
inline constexpr wchar_t kPresetNameEmpty[] = L"Please specify a name for the preset.";
// Asks for another name, unlike kOverwriteQuestion, which offers to replace presets that are
// already there.
inline constexpr wchar_t kPresetNameTaken[] =
    L"A preset with the specified name already exists. Please specify a different name.";
inline constexpr wchar_t kPresetNotRewritten[] = L"This preset file could not be changed:\n\n";
// A single line break at the end: the list of what remained starts on the next line.
inline constexpr wchar_t kPresetsNotDeleted[] = L"The following could not be deleted:\n";
// The start of a question that one of the next three pieces completes. It ends with a space, so a
// piece can follow directly, and none of the pieces contains the question mark.
inline constexpr wchar_t kDeleteQuestion[] = L"Are you sure you want to permanently delete the ";
inline constexpr wchar_t kDeleteSelectedPreset[] = L"preset ";
inline constexpr wchar_t kDeleteCheckedPreset[] = L"checked preset ";
// Begins with a space, unlike the two before it, which suits a count put in front: "delete the 3
// checked presets".
inline constexpr wchar_t kDeleteCheckedPresets[] = L" checked presets";
inline constexpr wchar_t kOverwriteQuestion[] =
    L"There are already some presets with the same names in the destination folder, overwrite?";
// For exactly one file, with the number in front: "1 file copied". kFilesCopied is for the other
// counts.
inline constexpr wchar_t kFileCopied[] = L" file copied";
inline constexpr wchar_t kFilesCopied[] = L" files copied";

// ---- Dialogs: the preferences ----

inline constexpr wchar_t kPreferencesTitle[] = L"Preferences";
inline constexpr wchar_t kMaskPage[] = L"Skin Tones Mask";
inline constexpr wchar_t kMaskDefaults[] = L"Mask Defaults";
inline constexpr wchar_t kInterfacePage[] = L"Interface";
inline constexpr wchar_t kColorTheme[] = L"Color Theme";
inline constexpr wchar_t kSelectTheme[] = L"Select Theme";
inline constexpr wchar_t kImageBackgroundColor[] = L"Image Background Color";
inline constexpr wchar_t kPerformancePage[] = L"Performance";
inline constexpr wchar_t kMultiprocessorSupport[] = L"Multiprocessor Support";
inline constexpr wchar_t kNumberOfThreads[] = L"Number of Threads";
inline constexpr wchar_t kThumbnailPreferences[] = L"Thumbnails";
// Quotes the title in kPerformancePage, so the two have to be changed together.
inline constexpr wchar_t kPerformanceNote[] =
    L"Changes to \"Performance\" parameters will take effect next time you start the filter.";
// The seven shades stand in order from darkest to lightest. Black and white have constants of
// their own here, apart from those of the mask mattes.
inline constexpr wchar_t kShadeBlack[] = L"Black";
inline constexpr wchar_t kShadeVeryDark[] = L"Very Dark Gray";
inline constexpr wchar_t kShadeDark[] = L"Dark Gray";
inline constexpr wchar_t kShadeMedium[] = L"Medium Gray";
inline constexpr wchar_t kShadeLight[] = L"Light Gray";
inline constexpr wchar_t kShadeVeryLight[] = L"Very Light Gray";
inline constexpr wchar_t kShadeWhite[] = L"White";
inline constexpr wchar_t kPreferencesNotWritten[] = L"The preferences could not be written to this file:\n\n";

// ---- About box and updates ----

inline constexpr wchar_t kPluginName[] = L"Vellumatrix Plug-in";
// Opens a parenthesis that it does not close: the closing one has to be added behind the number.
inline constexpr wchar_t kBuildPrefix[] = L" (build ";
inline constexpr wchar_t kAboutTitle[] = L"About Vellumatrix";
inline constexpr wchar_t kAboutUpdates[] = L"Check for Updates";
inline constexpr wchar_t kAboutPreferences[] = L"Preferences";
inline constexpr wchar_t kMakersNotice[] = L"Copyright \u00A9 Orvandelle.\r\nAll rights reserved.";

inline constexpr wchar_t kAgreementTitle[] = L"License Agreement";
inline constexpr wchar_t kAccept[] = L"Accept";
inline constexpr wchar_t kDecline[] = L"Decline";

inline constexpr wchar_t kUpdateTitle[] = L"Update";
inline constexpr wchar_t kUpdateInformation[] = L"Update Information";
inline constexpr wchar_t kUpdateConfiguration[] = L"Configuration";
inline constexpr wchar_t kUpdateAutomatically[] = L"Automatically check for updates";
// This and the next four texts are the states of an update check: not yet made, failed, under way,
// nothing found, and something found.
inline constexpr wchar_t kUpdateNotChecked[] = L"The update information has not been checked";
inline constexpr wchar_t kUpdateFailed[] = L"An error occurred while trying to connect to the server!";
inline constexpr wchar_t kUpdateChecking[] = L"Checking for updates...";
// Like kUpdateAvailable, ends with a space and expects a product's name behind it.
inline constexpr wchar_t kUpdateNone[] = L"No updates are available for ";
inline constexpr wchar_t kUpdateAvailable[] = L"Update is available for ";
// This and kNewVersion end with a space, so that the version can follow directly.
inline constexpr wchar_t kCurrentVersion[] = L"Current version: ";
inline constexpr wchar_t kNewVersion[] = L"New version: ";
inline constexpr wchar_t kCheckNow[] = L"Check now";
inline constexpr wchar_t kDownload[] = L"Download";

}  // namespace vx::text
