object Form1: TForm1
  Left = 201
  Top = 224
  Width = 544
  Height = 375
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -14
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 120
  TextHeight = 16
  object Chart1: TChart
    Left = 72
    Top = 8
    Width = 400
    Height = 250
    BackWall.Brush.Color = clWhite
    BackWall.Brush.Style = bsClear
    Title.Text.Strings = (
      'Пример графика')
    TabOrder = 0
    object Series1: TPointSeries
      Marks.ArrowLength = 0
      Marks.Visible = False
      SeriesColor = clRed
      Pointer.InflateMargins = True
      Pointer.Style = psRectangle
      Pointer.Visible = True
      XValues.DateTime = False
      XValues.Name = 'X'
      XValues.Multiplier = 1
      XValues.Order = loAscending
      YValues.DateTime = False
      YValues.Name = 'Y'
      YValues.Multiplier = 1
      YValues.Order = loNone
    end
    object Series2: TPointSeries
      Marks.ArrowLength = 0
      Marks.Visible = False
      SeriesColor = clGreen
      Pointer.InflateMargins = True
      Pointer.Style = psRectangle
      Pointer.Visible = True
      XValues.DateTime = False
      XValues.Name = 'X'
      XValues.Multiplier = 1
      XValues.Order = loAscending
      YValues.DateTime = False
      YValues.Name = 'Y'
      YValues.Multiplier = 1
      YValues.Order = loNone
    end
  end
  object Button1: TButton
    Left = 72
    Top = 304
    Width = 75
    Height = 25
    Caption = 'График&1'
    TabOrder = 1
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 400
    Top = 304
    Width = 75
    Height = 25
    Caption = 'График&2'
    TabOrder = 2
    OnClick = Button2Click
  end
  object Edit1: TEdit
    Left = 72
    Top = 264
    Width = 121
    Height = 24
    TabOrder = 3
  end
  object Edit2: TEdit
    Left = 352
    Top = 264
    Width = 121
    Height = 24
    TabOrder = 4
  end
  object StaticText1: TStaticText
    Left = 200
    Top = 272
    Width = 149
    Height = 20
    Caption = 'X --    координата    -- Y'
    TabOrder = 5
  end
  object Button3: TButton
    Left = 232
    Top = 304
    Width = 75
    Height = 25
    Caption = '&Очистиь'
    TabOrder = 6
  end
end
