#!/usr/bin/python3
# A student hears a flash card: with sound off by default the French card is not spoken by itself,
# and a click on the speaker beside it says the word. The program plays through SDL's disk audio
# driver, which writes what the device plays to a file; the click must put sound into it. The
# speaker sits beside the card, clear of every other control.
import array
import os

from parlevo_e2e import JourneyFailed, french_sorted, list_pairs, run_journey

LIST = "Les couleurs"
CAPTION = "Cartes D'\u00c9tudes"
SETTINGS = "quillbox\r\nParlevo 1.1\r\nSound Off\r\n"


def audible_seconds(path):
    """Seconds of the device's output (16-bit stereo, 44.1 kHz) louder than near-silence."""
    try:
        with open(path, "rb") as f:
            samples = array.array("h", f.read())
    except FileNotFoundError:
        return 0.0
    window = 441 * 2  # 10 ms
    loud = sum(1 for start in range(0, len(samples) - window + 1, window)
               if max(abs(v) for v in samples[start:start + window]) > 1500)
    return loud / 100.0


def size_of(path):
    try:
        return os.path.getsize(path)
    except FileNotFoundError:
        return -1


def journey(app):
    audio = os.path.join(app.root, "audio.raw")
    app.start_program({"parlevo.dat": SETTINGS},
                      env_extra={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": audio})
    first = french_sorted([french for french, _ in list_pairs(app.delivered("thelists.dat"), LIST)])[0]

    app.window("Parlevo").key("Return")
    app.window("Parlevo!").find("label", CAPTION).click()
    chooser = app.window(lambda caption: caption.startswith("Choisissez une liste de mots"))
    chooser.find("list", "listes de mots").select(LIST)
    chooser.find("push button", "Commencent>").press()
    options = app.wait_for(lambda: next((w for w in app.windows(CAPTION) if w.find_all("push button", "Commencent")),
                                        None), "the options window")
    options.find("push button", "Commencent").press()
    viewer = app.wait_for(lambda: next((w for w in app.windows(CAPTION)
                                        if w.find_all("push button", "Montrez-le moi!")), None), "the viewer")
    app.wait_for(lambda: viewer.find_described("label", "mot fran\u00e7ais").name == first, "the first card")
    speaker = viewer.find("push button", "\u00c9couter")
    app.shot("card with its speaker")

    x, y, w, h = speaker.extents()
    cx, cy, cw, ch = viewer.find_described("label", "mot fran\u00e7ais").extents()
    if x < cx + cw or not (cy <= y < cy + ch):
        raise JourneyFailed(f"the speaker {speaker.extents()} is not beside the French card {(cx, cy, cw, ch)}")
    wx, wy, ww, wh = viewer.extents()
    if x + w > wx + ww:
        raise JourneyFailed(f"the speaker {speaker.extents()} sticks out of the window {viewer.extents()}")

    # The page turn has played; the device closes half a second after it, when the file stops growing.
    # The next opening makes the file anew, so a removed file holds only what the click brings.
    sizes = []
    app.wait_for(lambda: sizes.append(size_of(audio)) or (len(sizes) > 15 and sizes[-1] == sizes[-16]),
                 "the audio device to close after the page turn")
    if audible_seconds(audio) == 0:
        raise JourneyFailed("the page turn was not heard: the disk audio driver wrote nothing audible")
    os.remove(audio)
    speaker.click()
    app.wait_for(lambda: audible_seconds(audio) >= 0.15, f'the word "{first}" to be heard after the click')
    app.log(f"heard {audible_seconds(audio):.2f} s after the click")
    app.shot("after the click")


if __name__ == "__main__":
    run_journey(journey, start=False)
