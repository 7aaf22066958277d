#pragma once
// The one door between the game's core and the outside world: the screen,
// the speaker and the user. The windows implement it with Qt; tests use a
// scripted fake. Every text that crosses it is Windows-1252 bytes (as the
// level files hold them), with lines joined by single CR characters.

#include <string>

namespace sortwhirl {

// Message box styles, as the game uses them.
enum class BoxStyle : int {
    OkOnly = 0,
    OkInformation = 64,
    YesNoQuestion = 36,
    YesNoExclamation = 52,
    // The question with No as the default button (Return answers No).
    YesNoQuestionNoDefault = 36 + 256,
};
// Whether a box of this style asks Yes or No (the others only have OK).
constexpr bool IsYesNo(BoxStyle style) {
    return style == BoxStyle::YesNoQuestion || style == BoxStyle::YesNoExclamation ||
           style == BoxStyle::YesNoQuestionNoDefault;
}
// Whether No is the default button of a Yes/No box.
constexpr bool DefaultsToNo(BoxStyle style) { return style == BoxStyle::YesNoQuestionNoDefault; }
// Answers of a message box; only Yes goes on.
enum class Answer : int {
    Ok = 1,
    Yes = 6,
    No = 7,
};

// The captions of the game's and the editor's windows and message boxes.
inline constexpr const char* kGameTitle = "Sortwhirl";
inline constexpr const char* kEditorTitle = "Sortwhirl Editor";

// Which page the help window opens on.
enum class HelpPage { Rules, LevelEditor };

// The game's sounds: a landing, an explosion, an elevator ride and a saved
// game. The windows know the wave file of each.
enum class Sound { Thunk, Bomb, Elevator, Save };

class Port {
public:
    virtual ~Port() = default;

    // The system beep of a refused action.
    virtual void Beep() = 0;
    // Plays a sound to its end; silent when its wave file is missing or unreadable.
    virtual void Play(Sound sound) = 0;
    // Shows the board as it stands now (the windows paint from the model).
    virtual void Redraw() = 0;
    // Redraws, then waits the given seconds without handling input.
    virtual void RedrawAndPause(double seconds) = 0;

    // A plain modal message box; answers Ok, or Yes or No for a Yes/No style.
    virtual Answer MessageBox(const std::string& text, BoxStyle style, const std::string& title) = 0;
    // A modal input box; Cancel gives "".
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) = 0;
    // The message window: first character the glyph, the rest the message.
    virtual void ShowMessageWindow(const std::string& messageText) = 0;
    // The help window, modal.
    virtual void ShowHelp(HelpPage page) = 0;
};

}  // namespace sortwhirl
