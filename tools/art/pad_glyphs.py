#!/usr/bin/env python3
"""Draws the game controllers' button glyphs as SVG into assets/ui/.

Hints and help name the button the player holds: a disc in the pad's own
labels, one file per button and style ("PadA_Xbox.svg", "PadStart_Nintendo.svg").
The buttons are those the game asks for: A (hold, press), B (back), Y
(restart), Start (pause) and Back (hide the interface). Each glyph is a dark
disc with a light rim, so that it reads inline on the white cards and over
the snow alike. Running this again gives the same files.

    python3 tools/art/pad_glyphs.py [OUTPUT_FOLDER]
"""

import os
import sys

DISC = '#2b3a4a'
RIM = '#ffffff'
LIGHT = '#f4f8fb'

# The face buttons' colours as each maker prints them.
XBOX = {'A': '#5dc25d', 'B': '#f0575a', 'X': '#5b95f0', 'Y': '#f2c230'}
PLAYSTATION = {'A': '#8fb1f5', 'B': '#f27384', 'X': '#e59ae5', 'Y': '#4fd1b5'}


def svg(comment, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f'  <!-- {comment} -->\n'
            f'  <circle cx="64" cy="64" r="58" fill="{DISC}" stroke="{RIM}" stroke-width="6"/>\n'
            + body + '</svg>\n')


def letter(text, colour):
    return (f'  <text x="64" y="86" font-family="DejaVu Sans" font-weight="bold" font-size="64" '
            f'text-anchor="middle" fill="{colour}">{text}</text>\n')


def stroke(shape, colour):
    return (f'  <g fill="none" stroke="{colour}" stroke-width="10" stroke-linecap="round" '
            f'stroke-linejoin="round">{shape}</g>\n')


# PlayStation's face buttons are shapes: cross, circle, square, triangle.
PLAYSTATION_SHAPES = {
    'A': '<path d="M42,42 L86,86 M86,42 L42,86"/>',
    'B': '<circle cx="64" cy="64" r="24"/>',
    'X': '<rect x="42" y="42" width="44" height="44" rx="3"/>',
    'Y': '<path d="M64,38 L90,82 L38,82 Z"/>',
}

# The small middle buttons: Start pauses, Back hides the interface.
MENU_LINES = '<path d="M42,48 L86,48 M42,64 L86,64 M42,80 L86,80"/>'
VIEW_SQUARES = '<rect x="38" y="44" width="34" height="26" rx="4"/><rect x="56" y="58" width="34" height="26" rx="4"/>'
PLUS = '<path d="M64,40 L64,88 M40,64 L88,64"/>'
MINUS = '<path d="M40,64 L88,64"/>'
SHARE_ARROW = '<path d="M64,86 L64,42 M48,56 L64,40 L80,56"/>'


def glyphs():
    for button in 'ABXY':
        yield f'Pad{button}_Xbox', svg(f'The Xbox-style pad\'s {button} button.', letter(button, XBOX[button]))
        yield (f'Pad{button}_PlayStation', svg(f'The PlayStation-style pad\'s button where an Xbox pad has {button}.',
                                               stroke(PLAYSTATION_SHAPES[button], PLAYSTATION[button])))
        yield f'Pad{button}_Nintendo', svg(f'The Nintendo-style pad\'s {button} button.', letter(button, LIGHT))
    yield 'PadStart_Xbox', svg('The Xbox-style pad\'s menu button (Start).', stroke(MENU_LINES, LIGHT))
    yield 'PadStart_PlayStation', svg('The PlayStation-style pad\'s options button (Start).', stroke(MENU_LINES, LIGHT))
    yield 'PadStart_Nintendo', svg('The Nintendo-style pad\'s plus button (Start).', stroke(PLUS, LIGHT))
    yield 'PadBack_Xbox', svg('The Xbox-style pad\'s view button (Back).', stroke(VIEW_SQUARES, LIGHT))
    yield 'PadBack_PlayStation', svg('The PlayStation-style pad\'s share button (Back).', stroke(SHARE_ARROW, LIGHT))
    yield 'PadBack_Nintendo', svg('The Nintendo-style pad\'s minus button (Back).', stroke(MINUS, LIGHT))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'ui')
    for name, text in glyphs():
        with open(os.path.join(folder, name + '.svg'), 'w', encoding='utf-8') as out:
            out.write(text)


if __name__ == '__main__':
    main()
