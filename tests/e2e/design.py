"""The window as it was designed, worked out from the numbers that designdump reads off the game's
own objects into board.py: client points in twips, the window in pixels at a scale of 1."""


class Design:
    def __init__(self, board):
        self.board = board
        per = board.TWIPS_PER_PIXEL
        width, height, left, top = board.FORM
        self.border = board.BORDER
        self.window_size = (round(width / per) + 2 * self.border,
                            round(height / per) + 2 * self.border)
        self.place = (round(left / per), round(top / per))
        self.pieces = board.PIECES
        # A small square's side: half of it from a cell's corner is the cell's centre.
        self.small_side = min(min(w, h) for _, _, w, h in self.pieces)
        # The olive pieces at home span a box that starts inside the window's border.
        left = min(x for x, _, _, _ in self.pieces)
        top = min(y for _, y, _, _ in self.pieces)
        right = max(x + w for x, _, w, _ in self.pieces)
        bottom = max(y + h for _, y, _, h in self.pieces)
        self.board_box = (self.border + round(left / per), self.border + round(top / per),
                          round((right - left) / per), round((bottom - top) / per))
        # The buttons of the rules' panel and the "?" beside the board.
        self.question_mark = self.centre("Command1")
        self.reset = self.centre("Command2")
        self.play = self.centre("Command3")
        self.exit = self.centre("Command4")
        # The grey background at the window's top-left corner, halfway to the first cell.
        self.margin = (board.BOARD_MARGIN // 2, board.BOARD_MARGIN // 2)

    def centre(self, control):
        """A windowed control's centre, a client point in twips, through the frames it is in."""
        parent, left, top, width, height = self.board.CONTROLS[control]
        while parent != "Form":
            parent, frame_left, frame_top, _, _ = self.board.CONTROLS[parent]
            left, top = left + frame_left, top + frame_top
        return left + width // 2, top + height // 2

    def cell(self, column, row):
        """A cell's upper-left corner, in twips, counted from 0."""
        return (self.board.BOARD_MARGIN + self.board.CELL_PITCH * column,
                self.board.BOARD_MARGIN + self.board.CELL_PITCH * row)
