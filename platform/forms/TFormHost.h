#pragma once

namespace forms {

class TForm;

// What owns forms and wants to know when one is closed: the application (whose main window's
// closing ends the program). A form tells its owner, when the owner is one.
class TFormHost {
public:
    virtual void FormClosed(TForm& form) = 0;

protected:
    ~TFormHost() = default;
};

} // namespace forms
