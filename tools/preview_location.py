#!/usr/bin/env python3
"""Draws a location at several stages of building, side by side, without building the game.

It understands only what docs/locations.md describes: buildings, moving parts and plain pictures, all at rest.
"""

import argparse
import base64
import json
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
WIDTH, HEIGHT = 1536, 2048
NARROWEST_SCREEN = 1080
HUD_HEIGHT = 300


def pair(text):
    x, y = map(float, text.split())
    return x, y


def moved(origin, offset):
    """Templates count y upwards, SVG downwards."""
    x, y = pair(offset)
    return origin[0] + x, origin[1] - y


def image(sprite, point, size, pivot="0.5 0.5"):
    source = next(ASSETS.glob(f"art/**/{sprite}.svg"), None)
    if source is None:
        raise SystemExit(f"No sprite named {sprite}")
    data = base64.b64encode(source.read_bytes()).decode()
    (width, height), (pivot_x, pivot_y) = pair(size), pair(pivot)
    return (f'<image x="{point[0] - width * pivot_x:.0f}" y="{point[1] - height * (1 - pivot_y):.0f}" '
            f'width="{width}" height="{height}" href="data:image/svg+xml;base64,{data}"/>')


def picture(element, origin):
    sprite = element.get("with.sprite") or element.find("Image").get("sprite")
    return image(sprite, moved(origin, element.get("pos", "0 0")), element.get("size"), element.get("pivot", "0.5 0.5"))


def building(element, foot, is_built):
    look = "with.built" if is_built else "with.ruin"
    body = image(element.get(look), moved(foot, element.get(look + "Pos")), element.get(look + "Size"))
    parts = element.findall("Override[@name='Built']/Object") if is_built else []
    behind = [picture(part, foot) for part in parts if part.get("before")]
    in_front = [picture(part, foot) for part in parts if not part.get("before")]
    return behind + [body] + in_front


def marker(name, point):
    return (f'<g transform="translate({point[0]} {point[1]})"><circle r="70" fill="#fff" opacity="0.6"/>'
            f'<text font-size="28" text-anchor="middle">{name}</text></g>')


def stage(template, built, with_guides):
    centre = (WIDTH / 2, HEIGHT / 2)
    layers = [image(template.get("with.background"), centre, f"{WIDTH} {HEIGHT}")]
    guides = [f'<rect x="{(WIDTH - NARROWEST_SCREEN) / 2}" y="{HUD_HEIGHT}" width="{NARROWEST_SCREEN}" '
              f'height="{HEIGHT - 2 * HUD_HEIGHT}" fill="none" stroke="#f0f" stroke-width="4"/>']
    for element in template.findall("Override/Object"):
        name, base = element.get("name"), element.get("extends", "")
        point = moved(centre, element.get("pos", "0 0"))
        if base.endswith("/Building"):
            layers += building(element, point, name in built)
            point = moved(point, element.get("with.builder"))
        elif not base.endswith("/Person"):
            # A holder without a picture of its own switches in scenery that the story brings later.
            if element.get("with.sprite") or element.find("Image") is not None:
                layers.append(picture(element, centre))
            continue
        if name not in built:
            guides.append(marker(name, point))
    return "".join(layers + guides if with_guides else layers)


def build_order(settings):
    groups = settings["_locationObjectsGroupSettings"]
    return [Path(path).name for group in groups for path in group["_locationObjectData"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("location", type=int)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("--built", type=int, nargs="+", default=[0, 99], help="objects built in each picture")
    parser.add_argument("--zoom", type=float, default=0.6)
    parser.add_argument("--guides", action="store_true", help="mark the builders and the area that is always in view")
    arguments = parser.parse_args()

    name = f"Location_{arguments.location:02}"
    path = ASSETS / "Locations" / name / name
    template = ElementTree.parse(path.with_suffix(".xml")).getroot()
    order = build_order(json.loads(path.with_suffix(".json").read_text()))
    stages = "".join(
        f'<svg x="{index * WIDTH}" width="{WIDTH}" height="{HEIGHT}">{stage(template, order[:count], arguments.guides)}</svg>'
        for index, count in enumerate(arguments.built))
    sheet = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH * len(arguments.built)}" height="{HEIGHT}">{stages}</svg>'
    subprocess.run(["rsvg-convert", "--unlimited", "--zoom", str(arguments.zoom), "--output", arguments.output],
                   input=sheet.encode(), check=True)


if __name__ == "__main__":
    main()
