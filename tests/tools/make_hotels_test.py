"""tools/make-hotels refuses a hotel file with a fault, naming the file, the record and the field,
and writes nothing then. Run by ctest; Python 3 standard library only."""
import ast
import importlib.machinery
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")


def load_generator():
    loader = importlib.machinery.SourceFileLoader("make_hotels", os.path.join(TOOLS, "make-hotels"))
    spec = importlib.util.spec_from_loader("make_hotels", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


gen = load_generator()


def hotel1():
    with open(os.path.join(TOOLS, "hotels", "hotel1.py")) as f:
        tree = ast.parse(f.read())
    return ast.literal_eval(tree.body[-1].value)


def renamed(record, old, new):
    record[new] = record.pop(old)


class FaultyHotelFiles(unittest.TestCase):
    # (what is wrong, how hotel 1 is spoilt, the message)
    CASES = [
        ("a misspelt field", lambda h: renamed(h["rooms"][1], "price", "prise"),
         "hotel1.py: rooms[1]: field 'price' is missing ('prise' is no field)"),
        ("a field no builder reads", lambda h: h["toilets"][0].update(cabin=2),
         "hotel1.py: toilets[0]: unknown field 'cabin'"),
        ("a look key that does not exist", lambda h: h["look"].update(walls=[1, 1, 1, 1]),
         "hotel1.py: look: unknown field 'walls'"),
        ("a furniture kind without a builder", lambda h: h["room_prefabs"][0]["furniture"][0].update(kind="sofa"),
         "hotel1.py: room_prefabs[0].furniture[0]: kind 'sofa' is none of"),
        ("two cleaning spots one stand reaches", lambda h: h["room_prefabs"][0]["furniture"][1].update(spot=[0.5, 0, -0.2]),
         "hotel1.py: room_prefabs[0]: the spots of Bed and Desk are 0.50 apart"),
        ("a room in an area the hotel lacks", lambda h: h["rooms"][0].update(area=7),
         "hotel1.py: Room0 stands in area 7, which this hotel does not have"),
        ("a room number used twice", lambda h: h["rooms"][1].update(number=0),
         "hotel1.py: rooms[1]: number 0 is used twice (Room0)"),
        ("an upgrade that waits for more than the hotel gives",
         lambda h: h["rooms"][7]["levels"][2].update(progress_target=200),
         "hotel1.py: Room7 level 3 waits for progress 200, but the hotel stops at progress 80, level 3 of 4"),
        ("a worker who never shows", lambda h: h["loaders"][0].update(progress_target=85),
         "hotel1.py: Loader1 waits for progress 85, but the hotel stops at progress 84, level 4 of 4"),
        ("an area that opens only once its own rooms are done", lambda h: h["areas"][2].update(target_lvl=4),
         "hotel1.py: Room6 waits for area 3, which opens at level 4, but the hotel stops at progress 56, level 3 of 4"),
    ]

    def test_each_fault_is_named(self):
        for what, spoil, message in self.CASES:
            with self.subTest(what):
                data = hotel1()
                spoil(data)
                with self.assertRaises(gen.HotelError) as caught:
                    _, _, scene, _ = gen.build_hotel(data, "hotel1.py")
                    gen.check_hotel(scene["records"], "hotel1.py")
                self.assertIn(message, str(caught.exception))

    def test_the_shipped_hotel_passes_the_same_checks(self):
        _, _, scene, _ = gen.build_hotel(hotel1(), "hotel1.py")
        gen.check_hotel(scene["records"], "hotel1.py")

    def test_a_bad_file_among_good_ones_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            hotels, out = os.path.join(tmp, "hotels"), os.path.join(tmp, "out")
            os.makedirs(hotels)
            shutil.copy(os.path.join(TOOLS, "hotels", "hotel1.py"), hotels)
            with open(os.path.join(hotels, "hotel2.py"), "w") as f:
                f.write("import os\nHOTEL = {}\n")
            with self.assertRaises(gen.HotelError) as caught:
                gen.generate(out, hotels)
            self.assertIn("hotel2.py:1: a hotel file holds one 'HOTEL = {...}' and nothing else",
                          str(caught.exception))
            self.assertFalse(os.path.exists(out))


class Lots(unittest.TestCase):
    def test_each_area_for_sale_shows_a_lot_that_its_floor_covers_once_bought(self):
        data = hotel1()
        _, _, scene, _ = gen.build_hotel(data, "hotel1.py")
        level = scene["objects"][0]
        lots = {o["name"]: o for o in next(c for c in level["children"] if c["name"] == "Lots")["children"]}
        self.assertEqual(sorted(lots), ["Area%dLot" % a["number"] for a in data["areas"] if a["number"] > 1])
        for a in data["areas"][1:]:
            with self.subTest(area=a["number"]):
                lot = lots["Area%dLot" % a["number"]]
                (cx, cz), (sx, sz) = a["floor"]["center"], a["floor"]["size"]
                self.assertEqual(lot["position"], [cx, 0, cz])
                for piece in lot["children"]:
                    x, y, z = piece["position"]
                    w, h, d = piece["components"][0]["size"]
                    # Inside the floor's box (top at 0, 0.2 deep) and its outline: hidden under it once bought.
                    self.assertTrue(-0.2 < y - h / 2 and y + h / 2 < 0, piece["name"])
                    self.assertTrue(abs(x) + w / 2 <= sx / 2 and abs(z) + d / 2 <= sz / 2, piece["name"])
                    self.assertNotIn("nav", piece["components"][0], piece["name"])


if __name__ == "__main__":
    sys.exit(unittest.main())
