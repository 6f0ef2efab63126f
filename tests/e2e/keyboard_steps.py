"""Steps shared by the journeys played from the keyboard alone: finding which control has the
keyboard, going from the main menu to an activity by keys, and leaving by the menu bar."""
from parlevo_e2e import DEADLINE, JourneyFailed

CHOOSER = "Choisissez une liste de mots"
TILES = ["Quiz Vocabulaire", "Guillotine ", "Embrouillement", "Concentration", "Voleur!", "Lettre Chute",
         "Mot Zap", "Cartes D'\u00c9tudes", "Recherche De Mot", "Ast\u00e9ro\u00efdes!"]


def keyboard_on(window):
    """The control of `window` that has the keyboard now, or None."""
    focused = window.session.pyatspi.STATE_FOCUSED
    return next((c for c in window.descendants() if focused in c.acc.getState().getStates()), None)


def wait_keyboard_on(app, window, role, name, timeout=DEADLINE):
    """Waits until the control of that role and name (or whose name passes `name`, a function) has
    the keyboard in `window`, and returns it."""
    def probe():
        control = keyboard_on(window)
        if control is None or control.role != role:
            return None
        return control if (name(control.name) if callable(name) else control.name == name) else None
    return app.wait_for(probe, f"the keyboard on {role} {name!r} in {window.name!r}", timeout)


def open_from_menu(app, tile, list_name):
    """From the main menu, whose first tile has the keyboard, to the activity of `tile` on
    `list_name`: the arrows to the tile, Return, Down in the chooser until the list is chosen,
    Return. Returns the chooser."""
    menu = app.window("Parlevo!")
    wait_keyboard_on(app, menu, "label", TILES[0])
    keys = ["Right"] * (tile // 5) + ["Down"] * (tile % 5)
    if keys:
        app.key(*keys)
    wait_keyboard_on(app, menu, "label", TILES[tile])
    app.shot(f"menu, {TILES[tile].strip()} has the keyboard")
    app.key("Return")

    chooser = app.window(lambda caption: caption.startswith(CHOOSER))
    lists = chooser.find("list", "listes de mots")
    names = lists.items()
    wait_keyboard_on(app, chooser, "list", "listes de mots")
    if list_name not in names:
        raise JourneyFailed(f"{list_name!r} is not offered: {names}")
    for _ in range(len(names)):
        shown = lists.selected_items()
        if shown == [list_name]:
            break
        app.key("Down")
        app.wait_for(lambda: lists.selected_items() != shown, "the chooser's selection to move down")
    else:
        raise JourneyFailed(f"Down never reached {list_name!r}")
    app.key("Return")
    return chooser


def start_from_options(app, tile, list_name, options_caption, game_caption):
    """From the main menu to a game that has an options window: Return there starts the game, which
    is returned."""
    open_from_menu(app, tile, list_name)
    options = app.window(options_caption)
    app.shot(f"{options_caption}, Return starts")
    app.key("Return")
    game = app.window(game_caption)
    options.closed()
    return game


def leave_by_menu(app, window):
    """F10 opens the window's menu bar on "Choix" with "Page Principale" lit; Return takes it."""
    app.key("F10")
    app.wait_for(lambda: any(place.find_all("menu item", "Page Principale") for place in [window] + app.windows()),
                 "the Choix menu to open")
    app.key("Return")
    menu = app.window("Parlevo!")
    window.closed()
    return menu


def tab_to(app, window, role, name, most=6):
    """Presses Tab until the control of that role and name has the keyboard."""
    for _ in range(most):
        try:
            return wait_keyboard_on(app, window, role, name, timeout=3)
        except JourneyFailed:
            app.key("Tab")
    return wait_keyboard_on(app, window, role, name)


def leave_by_button(app, window, role, name):
    """Tab to the control that leaves the game (its "Quitter"), Return, and the main menu is back."""
    tab_to(app, window, role, name)
    app.key("Return")
    menu = app.window("Parlevo!")
    window.closed()
    return menu
