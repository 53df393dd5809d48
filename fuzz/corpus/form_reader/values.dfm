object Form1: TForm1
  Caption = 'It''s'#1043 + 'Ж'
  Font.Style = [fsBold]
  Color = $00FF00
end
