# Steps the teacher journeys share: the way through the password gate, a message box answered after
# its text is checked, and a list file cut into its lists (to say which lists a change may touch).
from parlevo_e2e import JourneyFailed

# The delivered password in other capitals: the gate ignores case.
DELIVERED_PASSWORD = "QuillBOX"
SEPARATOR = "<New List>"


def type_at_gate(app, password, alert=True):
    """Clicks "Professeur" on the main menu, passes the alert about the delivered password when it
    is expected, and types `password` and Enter into the gate."""
    menu = app.window("Parlevo!")
    # A click, not the button's action: the action would wait for the alert it opens to close.
    menu.find("push button", "Professeur").click()
    if alert:
        app.window("Password Alert").find("push button", "OK").press()
    gate = app.window("Management Password")
    gate.find("password text", "password").click()
    app.type(password)
    app.key("Return")
    return gate


def enter_management(app, password=DELIVERED_PASSWORD, alert=True):
    """From the main menu into Teacher Management, which closes the menu."""
    type_at_gate(app, password, alert)
    manager = app.window("Parlevo Teacher Management")
    app.no_window("Parlevo!")
    return manager


def answer(app, caption, text, button):
    """Checks a message box's text and answers it with one of its buttons."""
    box = app.window(caption)
    box.find("label", text)
    box.find("push button", button).press(opens_modal=True)
    box.closed()


def split_lists(lines):
    """The lists of a list file as (name, lines of its block without the separator), in file order."""
    blocks = []
    for line in lines:
        if not blocks or line == SEPARATOR:
            blocks.append([])
            if line == SEPARATOR:
                continue
        blocks[-1].append(line)
    return [(block[0] if block else None, block) for block in blocks]


def join_lists(lists):
    """The lines of a list file holding `lists` ((name, block) pairs) in that order."""
    lines = []
    for i, (_, block) in enumerate(lists):
        lines += ([SEPARATOR] if i else []) + block
    return lines


def expect_lines(app, name, expected, what):
    lines = app.read_data(name)
    if lines != expected:
        raise JourneyFailed(f"{name} after {what}:\n{lines}\nexpected:\n{expected}")
