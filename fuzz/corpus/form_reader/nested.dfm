object Form1: TForm1
  object Chart1: TChart
    Title.Text.Strings = (
      'a'
      'b')
    object Series1: TPointSeries
      XValues.Order = loAscending
    end
  end
end
