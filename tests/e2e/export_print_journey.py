#!/usr/bin/python3
# A teacher takes a list out of Parlevo: Teacher Management, "Lists" > "Export Word List...", the list
# chosen, a name typed in the save dialog; the spreadsheet file holds the list's pairs under a header.
# Then, with no printer on the machine, "Print Word List..." and "Print Word Search Worksheet..." save
# PDF files (the list on one page; the worksheet and its answer page). The list file is not touched.
import csv

from parlevo_e2e import JourneyFailed, list_pairs, run_journey
from teacher_steps import enter_management, expect_lines
from word_game_steps import choose_from_menu

LIST = "Les couleurs"


def choose_list(app, caption):
    chooser = app.window(caption)
    chooser.find("list", "word lists").select(LIST)
    app.shot(f"{caption} chooser")
    chooser.find("push button", "OK").press(opens_modal=True)
    return chooser


def save_as(app, caption, path):
    """Types `path` into the save dialog the chooser opened (the newest window of that caption)."""
    app.wait_for(lambda: len(app.windows(caption)) == 2, f"the save dialog of {caption!r}")
    dialog = app.windows(caption)[-1]
    app.shot(f"{caption} save dialog")
    app.key("ctrl+a")
    app.type(path)
    app.key("Return")
    done = app.window(caption, role="alert")
    return dialog, done


def pdf_pages(path, what):
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"%PDF-"):
        raise JourneyFailed(f"{what} is not a PDF file: {data[:16]!r}")
    return data.count(b"/Type /Page\n") + data.count(b"/Type /Page ") + data.count(b"/Type /Page>")


def print_pdf(app, manager, item, caption, file_name, pages):
    """Prints the list to a PDF file through the menu item; returns the management window it goes back to."""
    choose_from_menu(app, manager, "Lists", item)
    chooser = choose_list(app, caption)
    path = app.data_path(file_name)
    dialog, done = save_as(app, caption, path)
    done.find("label", f"Saved in {path}.")
    app.shot(f"{caption} saved")
    done.find("push button", "OK").press()
    done.closed()
    dialog.closed()
    chooser.closed()
    found = pdf_pages(path, file_name)
    if found != pages:
        raise JourneyFailed(f"{file_name} has {found} pages, expected {pages}")
    return app.window("Parlevo Teacher Management")


def journey(app):
    app.window("Parlevo").key("Return")
    lists_before = app.read_data("thelists.dat")
    pairs = list_pairs(app.data_path("thelists.dat"), LIST)
    manager = enter_management(app)

    choose_from_menu(app, manager, "Lists", "Export Word List...")
    chooser = choose_list(app, "Export Word List")
    path = app.data_path("couleurs.csv")
    dialog, done = save_as(app, "Export Word List", path)
    done.find("label", f"The list \u201c{LIST}\u201d ({len(pairs)} words) was saved in {path}.")
    app.shot("exported")
    done.find("push button", "OK").press()
    done.closed()
    dialog.closed()
    chooser.closed()
    manager = app.window("Parlevo Teacher Management")

    # A spreadsheet reads it back as the header and the pairs ("blue, white and red" quoted).
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = [tuple(row) for row in csv.reader(f)]
    if rows != [("French", "English")] + pairs:
        raise JourneyFailed(f"the exported file reads as {rows}, expected the header and {pairs}")

    manager = print_pdf(app, manager, "Print Word List...", "Print Word List", "couleurs.pdf", 1)
    print_pdf(app, manager, "Print Word Search Worksheet...", "Print Word Search Worksheet",
              "couleurs - mots caches.pdf", 2)

    expect_lines(app, "thelists.dat", lists_before, "exporting and printing")


if __name__ == "__main__":
    run_journey(journey)
